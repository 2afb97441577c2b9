// Flat triangles in window pixels: a texel times the vertex colour, or a glyph cut from a distance field.
VARYING vec4 vColor;
VARYING vec3 vUvAndEdge;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in float aEdge;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform vec2 uScreenSize;

void main() {
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = aColor;
    vUvAndEdge = vec3(aUv, aEdge);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUvAndEdge.xy);
    float glyph = clamp((texel.a - vUvAndEdge.z) / max(fwidth(texel.a), 1e-4) + 0.5, 0.0, 1.0);
    oColor = vColor * (vUvAndEdge.z > 0.0 ? vec4(1.0, 1.0, 1.0, glyph) : texel);
#else
    oColor = vColor;
#endif
}
#endif
