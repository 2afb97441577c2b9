/*
 * Copies sections of meshes into one vertex array and files their triangles under square cells of
 * ground. Add moves the vertices and passes each triangle to AddTriangle, which picks its cell.
 * Finish lays the cells' indices end to end, so each chunk is one unbroken run, then moves the
 * mesh out, so it comes last.
 */
#include "engine/render/mesh_merger.h"

#include "engine/render/extent.h"
#include "engine/render/normal_matrix.h"

#include <algorithm>
#include <span>

namespace engine {

void MeshMerger::Add(const MeshData& source, IndexRange section, const Matrix4& transform) {
    const auto indices = std::span(source.indices).subspan(section.first, section.count);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    // Unsigned, so it may wrap below zero and still add up: with 10 vertices merged and a lowest
    // index of 50, index 52 becomes 12.
    const auto shift = static_cast<std::uint32_t>(_merged.positions.size()) - lowest;
    const glm::mat3 normals = NormalMatrix(transform);
    for (std::uint32_t vertex = lowest; vertex <= highest; ++vertex) {
        _merged.positions.push_back(Math::MultiplyPoint(transform, source.positions[vertex]));
        _merged.normals.push_back(Math::Normalized(normals * source.normals[vertex]));
        _merged.colors.push_back(source.colors[vertex]);
        if (source.uvs.empty()) continue;
        // Also fills the gap left by earlier sources without uvs, which keeps uvs in step with
        // positions.
        _merged.uvs.resize(_merged.positions.size());
        _merged.uvs.back() = source.uvs[vertex];
    }
    // A mirror reverses the winding, so corners 0, 1, 2 are read as 0, 2, 1.
    const size_t swap = IsMirror(transform) ? 1 : 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        AddTriangle({indices[i] + shift, indices[i + 1 + swap] + shift, indices[i + 2 - swap] + shift});
    }
}

void MeshMerger::AddTriangle(std::array<std::uint32_t, 3> corners) {
    const auto& positions = _merged.positions;
    const Vector3 cell = (positions[corners[0]] + positions[corners[1]] + positions[corners[2]]) / (3 * _chunkSize);
    auto& indices = _indices[{Math::RoundToInt(cell.z), Math::RoundToInt(cell.x)}];
    indices.insert(indices.end(), corners.begin(), corners.end());
}

MeshData MeshMerger::Finish(std::vector<Chunk>& chunks) {
    for (const auto& [cell, indices] : _indices) {
        Extent extent;
        for (const std::uint32_t index : indices) extent.Add(_merged.positions[index]);
        chunks.push_back({extent.ToBounds(), {std::uint32_t(_merged.indices.size()), std::uint32_t(indices.size())}});
        _merged.indices.insert(_merged.indices.end(), indices.begin(), indices.end());
    }
    if (!_merged.uvs.empty()) _merged.uvs.resize(_merged.positions.size());
    return std::move(_merged);
}

} // namespace engine
