// One triangle that covers the target; vUv runs from 0 to 1 across it.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#endif
