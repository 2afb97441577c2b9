// Scenery, characters and guns. All light is worked out per vertex; a pixel costs a fog mix and at most one texel.
#include "include/view.glsl"
#include "include/color.glsl"

uniform vec4 _BaseColor;        // = 1 1 1 1
uniform vec4 _BaseMap_ST;       // = 1 1 0 0
uniform vec4 _EmissionColor;    // = 0 0 0 1
uniform float _Unlit;           // = 0
uniform float _Smoothness;      // = 0
uniform float _Rim;             // = 0
uniform float _Opacity;         // = 1
uniform float _Grayscale;       // = 0
uniform float _Brightness;      // = 1
uniform float _Shadow;          // = 1
uniform float _Fog;             // = 1
uniform float _Cutoff;          // = 0
uniform float _FOV;             // = 0
uniform float _LineTransparency; // = 0
uniform float _ASEOutlineWidth; // = 0

centroid VARYING vec4 vColor; // or anti-aliased edges would sparkle
VARYING float vFog;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif
#ifdef MARKED
VARYING vec3 vBindPosition;
#endif

#ifdef VERTEX
#include "include/mesh.glsl"

uniform vec3 uSunColor;
uniform int uLampCount;
uniform vec4 uLamps[4 * 2]; // position and 1 / range², colour

vec3 Ambient(vec3 normal) {
    return uAmbientEquator.rgb + (uAmbientSky.rgb - uAmbientEquator.rgb) * max(normal.y, 0.0) +
           (uAmbientGround.rgb - uAmbientEquator.rgb) * max(-normal.y, 0.0);
}

vec3 Lamp(vec4 place, vec4 color, vec3 position, vec3 normal) {
    vec3 toLamp = place.xyz - position;
    float distanceSquared = max(dot(toLamp, toLamp), 1e-4);
    toLamp *= inversesqrt(distanceSquared);
    float reach = max(1.0 - sqrt(distanceSquared * place.w), 0.0);
    return color.rgb * (reach * reach * max(dot(normal, toLamp) * 0.8 + 0.2, 0.0));
}

vec3 Shade(vec3 albedo, vec3 position, vec3 normal) {
    // The sun wraps a little way round, which keeps facets on the shaded side apart.
    vec3 light = Ambient(normal) + uSunColor * max(dot(normal, uToSun.xyz) * 0.8 + 0.2, 0.0);
    for (int i = 0; i < uLampCount * 2; i += 2) light += Lamp(uLamps[i], uLamps[i + 1], position, normal);
    vec3 sheen = vec3(0.0);
#ifdef SHEEN
    vec3 toEye = normalize(uEye.xyz - position);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    float edge = (1.0 - facing) * (1.0 - facing);
    edge *= edge;

    // Scenery has its shading baked in. What moves is modelled by a key light over the viewer's shoulder, and lifted
    // from the scenery by a bright edge.
    float key = max(dot(normal, normalize(toEye + vec3(-toEye.z * 0.6, 0.9, toEye.x * 0.6))), 0.0);
    light = mix(light, light * (0.42 + 0.55 * key) + 0.3 * key, min(_Rim + _Smoothness * 2.0, 1.0));
    vec3 surroundings = uAmbientSky.rgb + uSunColor * 0.35 + 0.15;
    sheen = surroundings * (albedo + 0.1) * (_Rim * edge * (0.9 + 0.6 * normal.y));

    float glint = pow(max(dot(normal, normalize(toEye + uToSun.xyz)), 1e-4), 6.0 + 30.0 * _Smoothness);
    vec3 mirrored = Ambient(reflect(-toEye, normal)) * (0.03 + 0.2 * edge);
    sheen += (uSunColor * glint * 0.6 + mirrored) * (sqrt(albedo) + 0.05) * _Smoothness;

    float outline = step(1e-6, _ASEOutlineWidth) * smoothstep(0.0, 1.0, _ASEOutlineWidth * 50.0 / (facing + 0.05));
    sheen += vec3(1.0, 0.85, 0.5) * (_LineTransparency * 0.12 + outline * 0.5);
#endif
    return albedo * mix(vec3(1.0), light, _Shadow) + sheen;
}

void main() {
    vec3 position, normal;
    PlaceVertex(aPosition, position, normal);
    vec3 albedo = aColor.rgb * ToLinear(_BaseColor.rgb);
    vec3 color = mix(Shade(albedo, position, normal), albedo, _Unlit) + ToLinear(_EmissionColor.rgb);
    color = ToDisplay(color * _Brightness);
    vColor = vec4(mix(color, vec3(Luminance(color) * 0.85), _Grayscale), aColor.a * _BaseColor.a * _Opacity);
    vFog = FogAt(gl_Position.w) * _Fog;
#ifdef TEXTURED
    vUv = aUv * _BaseMap_ST.xy + _BaseMap_ST.zw;
#endif
#ifdef MARKED
    vBindPosition = aPosition;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

#ifdef MARKED
uniform int uMarkCount;
uniform vec4 uMarks[8 * 2]; // centre in the bind pose and 1 / radius, colour

vec3 Marked(vec3 color) {
    vec3 ragged = vBindPosition + 0.012 * sin(vBindPosition.yzx * 90.0 + vBindPosition.zxy * 55.0);
    for (int i = 0; i < uMarkCount * 2; i += 2) {
        float spread = distance(ragged, uMarks[i].xyz) * uMarks[i].w;
        // A dark hole shows on pale cloth, and its bright rim on dark cloth.
        vec3 paint = uMarks[i + 1].rgb * (0.2 + 0.8 * smoothstep(0.2, 0.5, spread));
        paint = mix(paint, vec3(Luminance(paint)), _Grayscale);
        color = mix(color, paint, uMarks[i + 1].a * clamp((1.0 - spread) * 6.0, 0.0, 1.0));
    }
    return color;
}
#endif

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef CUTOUT
    if (color.a < _Cutoff) discard;
#endif
#ifdef MARKED
    color.rgb = Marked(color.rgb);
#endif
#ifdef ADDITIVE
    oColor = vec4(color.rgb, color.a * (1.0 - clamp(vFog, 0.0, 1.0)));
#else
    oColor = vec4(Fogged(color.rgb, vFog), color.a);
#endif
}
#endif
