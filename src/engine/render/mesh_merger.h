#pragma once

#include "engine/render/mesh_data.h"

#include <map>

namespace engine {

/// Joins pieces of meshes into one whose triangles are grouped by the square of ground that they stand on.
class MeshMerger {
public:
    struct Chunk {
        Bounds bounds;
        IndexRange indices;
    };

    explicit MeshMerger(float chunkSize) : _chunkSize(chunkSize) {}

    void Add(const MeshData& source, IndexRange section, const Matrix4& transform);
    /// Gives up the mesh, and adds its chunks to the list in the order of their indices.
    MeshData Finish(std::vector<Chunk>& chunks);

private:
    void AddTriangle(std::array<std::uint32_t, 3> corners);

    float _chunkSize;
    MeshData _merged;
    /// By row and column.
    std::map<std::pair<int, int>, std::vector<std::uint32_t>> _indices;
};

} // namespace engine
