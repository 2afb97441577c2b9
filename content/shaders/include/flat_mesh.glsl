// The vertex stage of a flat, unlit shape that is drawn from its texture coordinates.
VARYING vec2 vUv;
VARYING float vFog;

#ifdef VERTEX
#include "include/mesh.glsl"

void main() {
    vec3 position, normal;
    PlaceVertex(aPosition, position, normal);
    vUv = aUv;
    vFog = FogAt(gl_Position.w);
}
#endif
