// Particles, trails, shadows and decals. The output is premultiplied, so glowing and covering sprites share a draw.
#include "include/view.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aGlow;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float fog = clamp(FogAt(gl_Position.w), 0.0, 1.0);
    vec3 color = mix(Fogged(aColor.rgb, fog), aColor.rgb * (1.0 - fog * fog), aGlow);
    vColor = vec4(color, 1.0 - aGlow) * aColor.a;
    vUv = aUv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    vec4 texel = texture(_MainTex, vUv);
    oColor = vec4(texel.rgb, 1.0) * texel.a * vColor;
}
#endif
