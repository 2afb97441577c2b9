/*
 * Keeps a vertex array with its own vertex and index buffers, whose contents each upload replaces
 * whole. The attribute layout is fixed on construction.
 */
#include "engine/render/gl/stream_buffer.h"

#include "engine/render/gl/device.h"

namespace engine {

StreamBuffer::StreamBuffer(const Layout& layout) {
    BoundState::BindNewVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    EnableAttribute(VertexAttribute::Position, layout.positionWidth, GL_FLOAT, layout.stride, 0);
    EnableAttribute(VertexAttribute::Uv, 2, GL_FLOAT, layout.stride, layout.uv);
    EnableAttribute(VertexAttribute::Color, 4, GL_UNSIGNED_BYTE, layout.stride, layout.color);
    EnableAttribute(VertexAttribute::Extra, 1, GL_FLOAT, layout.stride, layout.extra);
}

// Bind comes first because the index buffer binding belongs to the vertex array; otherwise the
// indices would go into the buffer of whichever array was bound.
void StreamBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

} // namespace engine
