// Darkens the picture's edges with a ring of triangles, so that the clear centre costs nothing.
uniform vec4 _BaseColor; // = 0 0 0 0

VARYING float vEdge;

#ifdef VERTEX
void main() {
    float angle = float(gl_VertexID / 2) * 6.2831853 / 24.0;
    vEdge = float(gl_VertexID & 1);
    gl_Position = vec4(vec2(cos(angle), sin(angle)) * mix(0.72, 1.45, vEdge), 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() { oColor = vec4(_BaseColor.rgb, _BaseColor.a * vEdge * vEdge * (3.0 - 2.0 * vEdge)); }
#endif
