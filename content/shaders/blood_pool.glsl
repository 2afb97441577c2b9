// A puddle that spreads towards the edge of its quad as _MeshScale grows, dark where it is deep.
#include "include/view.glsl"
#include "include/flat_mesh.glsl"

uniform vec4 _BaseColor;  // = 0.45 0.03 0.04 1
uniform float _MeshScale; // = 1
uniform float _Depth1;    // = 0.6
uniform float _Depth2;    // = 0.3
uniform float _Fade;      // = 0

#ifdef FRAGMENT
void main() {
    vec2 point = (vUv * 2.0 - 1.0) * (_MeshScale + 12.0) / max(_MeshScale, 0.01);
    float depth = 0.85 - length(point + 0.09 * sin(point.yx * vec2(5.0, 7.0) + 1.3));
    vec3 color = _BaseColor.rgb * (1.0 - _Depth1 * clamp(depth * 2.0, 0.0, 1.0));
    color += _Depth2 * 0.4 * max(1.0 - abs(depth - 0.09) * 30.0, 0.0) * max(point.y, 0.0);
    oColor = vec4(Fogged(color, vFog), _BaseColor.a * clamp(depth * 30.0, 0.0, 1.0) * (1.0 - _Fade));
}
#endif
