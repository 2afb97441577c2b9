// A sky painted as a panorama: the top row is the zenith, the middle row the horizon, the middle column +z.
#include "include/view.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;

void main() {
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    gl_Position.z *= 0.99999;
    vUv = aUv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() { oColor = vec4(textureLod(_MainTex, vUv, 0.0).rgb, 1.0); }
#endif
