/*
 * Gathers flat triangles into shared vertex and index arrays, and cuts them into batches where the
 * style changes.
 */
#include "engine/render/draw_list_2d.h"

namespace engine {

void DrawList2D::Add(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices, const Style2D& style) {
    if (indices.empty()) return;
    if (_batches.empty() || _batches.back().style != style) {
        _batches.push_back({style, static_cast<std::uint32_t>(_indices.size()), 0});
    }
    const auto firstVertex = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Rebases onto the shared array: with 4 vertices already stored, index 2 becomes 6.
    for (const std::uint32_t index : indices) _indices.push_back(firstVertex + index);
    _batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

// Batches hold offsets into the indices, so all three are emptied together.
void DrawList2D::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

} // namespace engine
