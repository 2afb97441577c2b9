// Copies the cameras' picture to the window through a tape glitch and a loss of colour.
#include "include/full_screen.glsl"
#include "include/noise.glsl"

uniform vec3 _GrayscaleVector; // = 0.3 0.59 0.11
uniform float _GrayscalePower; // = 0
uniform float _Glitch;         // = 0
uniform float _Time;           // = 0

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
#ifdef GLITCH
    float tick = mod(floor(_Time * 24.0), 256.0);
    float line = Hash(vec2(floor(vUv.y * 240.0), tick)) - 0.5;
    float band = Hash(vec2(tick, floor(vUv.y * 14.0)));
    vec2 uv = vUv + vec2(line * 0.03 + step(0.8, band) * (band - 0.9) * 1.4, 0.0) * _Glitch;
    vec3 color = texture(_MainTex, uv).rgb;
    color.g = texture(_MainTex, uv + vec2(sin(vUv.y * 5.0 + tick) * 0.03 * _Glitch, 0.0)).g;
    color *= 1.0 + line * 0.4 * _Glitch;
#else
    vec3 color = texture(_MainTex, vUv).rgb;
#endif
    oColor = vec4(mix(color, vec3(dot(color, _GrayscaleVector)), _GrayscalePower), 1.0);
}
#endif
