// A dome coloured per vertex: a gradient that melts into the fog, a glow round the sun and soft banks of cloud.
#include "include/view.glsl"
#include "include/noise.glsl"

uniform vec4 _ZenithColor;  // = 0.16 0.2 0.38 1
uniform vec4 _HorizonColor; // = 0.85 0.55 0.42 1
uniform vec4 _GroundColor;  // = 0.3 0.26 0.34 1
uniform vec4 _GlowColor;    // = 1 0.7 0.4 0.6
uniform vec4 _CloudColor;   // = 0.3 0.22 0.36 0.6

VARYING vec3 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;

float Noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), blend.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), blend.x), blend.y);
}

void main() {
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.99999;

    float height = max(aPosition.y, 0.0);
    vec3 color = mix(_HorizonColor.rgb, _ZenithColor.rgb, smoothstep(0.05, 0.6, height));
    color += _GlowColor.rgb * _GlowColor.a * pow(max(dot(aPosition, uToSun.xyz), 1e-4), 10.0);

    vec2 overhead = aPosition.xz / (height + 0.3) * 1.8 + uEye.w * 0.01;
    float cloud = smoothstep(0.45, 0.8, Noise(overhead) * 0.65 + Noise(overhead * 2.3) * 0.35);
    color = mix(color, _CloudColor.rgb, cloud * _CloudColor.a);

    vec3 haze = uFogRange.x > 0.0 ? uFogColor.rgb : _GroundColor.rgb;
    vColor = mix(haze, color, smoothstep(0.0, 0.26, height));
}
#endif

#ifdef FRAGMENT
void main() { oColor = vec4(vColor, 1.0); }
#endif
