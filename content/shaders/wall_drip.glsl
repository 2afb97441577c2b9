// Streaks that run down their quad as _YOffset rises from -1 to 0, then dry to brown.
#include "include/view.glsl"
#include "include/flat_mesh.glsl"
#include "include/noise.glsl"

uniform vec4 _BaseColor;    // = 0.45 0.03 0.04 1
uniform vec4 _DryColor;     // = 0.2 0.07 0.05 1
uniform float _YOffset;     // = -1
uniform float _BloodDrying; // = 0
uniform float _Fade;        // = 0

#ifdef FRAGMENT
void main() {
    float lane = floor(vUv.x * 7.0);
    float reach = (1.0 + _YOffset) * (0.3 + 0.7 * Hash(vec2(lane, 3.0))) * (1.0 - abs(lane - 3.0) * 0.15);
    float width = 0.3 * sqrt(clamp((reach - vUv.y) * 12.0, 0.0, 1.0)) * (1.0 - 0.5 * vUv.y);
    float streak = (width - abs(fract(vUv.x * 7.0) - 0.5)) * step(0.12, vUv.y);
    float splash = 1.0 - length((vUv - vec2(0.5, 0.14)) / vec2(0.5, 0.13));
    vec3 color = mix(_BaseColor.rgb, _DryColor.rgb, _BloodDrying);
    oColor = vec4(Fogged(color, vFog), _BaseColor.a * clamp(max(streak, splash) * 20.0, 0.0, 1.0) * (1.0 - _Fade));
}
#endif
