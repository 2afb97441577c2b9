#pragma once

#include "engine/core/math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// A run of a mesh's indices.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// The triangles of a mesh in engine space, clockwise seen from the front. Every vertex array is either empty or as
/// long as `positions`; normals and colours are never empty.
struct MeshData {
    /// Linear; 65535 is one.
    using VertexColor = std::array<std::uint16_t, 4>;
    using Joints = std::array<std::uint8_t, 4>;

    static constexpr VertexColor WHITE{65535, 65535, 65535, 65535};
    static constexpr int MAX_JOINTS = 64;

    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<VertexColor> colors;
    std::vector<Vector2> uvs;
    std::vector<Joints> joints;
    /// Heaviest first; they add up to one.
    std::vector<Vector4> weights;
    /// For each blend shape, how far it moves every vertex.
    std::vector<std::vector<Vector3>> blendShapes;

    std::vector<std::uint32_t> indices;
    /// One for each material.
    std::vector<IndexRange> sections;
};

} // namespace engine
