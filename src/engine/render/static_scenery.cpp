#include "engine/render/static_scenery.h"

#include "engine/assets/register.h"
#include "engine/render/draw_queue.h"
#include "engine/render/normal_matrix.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <tuple>

namespace engine {
namespace {

/// Copies one section of a mesh, and the vertices that it uses, to the end of another.
void AppendSection(MeshData& merged, const MeshData& source, IndexRange section, const Matrix4& transform) {
    const auto indices = std::span(source.indices).subspan(section.first, section.count);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const auto shift = static_cast<std::uint32_t>(merged.positions.size()) - lowest;
    const glm::mat3 normals = NormalMatrix(transform);
    for (std::uint32_t vertex = lowest; vertex <= highest; ++vertex) {
        merged.positions.push_back(Math::MultiplyPoint(transform, source.positions[vertex]));
        merged.normals.push_back(Math::Normalized(normals * source.normals[vertex]));
        merged.colors.push_back(source.colors[vertex]);
        if (source.uvs.empty()) continue;
        merged.uvs.resize(merged.positions.size());
        merged.uvs.back() = source.uvs[vertex];
    }
    const size_t swap = IsMirror(transform) ? 1 : 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
        for (const size_t corner : {i, i + 1 + swap, i + 2 - swap}) merged.indices.push_back(indices[corner] + shift);
    }
}

} // namespace

ENGINE_REGISTER(StaticScenery)

/// One section of one renderer's mesh, in this object's space.
struct StaticScenery::Piece {
    size_t batch;
    std::pair<int, int> chunk;
    const MeshData* data;
    IndexRange section;
    Matrix4 transform;
    Bounds bounds;
};

void StaticScenery::OnEnable() {
    Renderer::OnEnable();
    Global<RenderScene>().sceneries.Add(this);
}

void StaticScenery::OnDisable() {
    Renderer::OnDisable();
    Global<RenderScene>().sceneries.Remove(this);
    Dissolve();
}

void StaticScenery::Dissolve() {
    for (MeshRenderer* renderer : _merged) {
        if (renderer) renderer->_mergedInto = nullptr;
    }
    _merged.clear();
    _batches.clear();
    _isMerged = false;
}

void StaticScenery::Merge() {
    if (std::exchange(_isMerged, true)) return;
    std::vector<Piece> pieces;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->CanBeMerged()) AddPieces(*renderer, pieces);
    }
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::tie(piece.batch, piece.chunk); });
    for (size_t batch = 0; batch < _batches.size(); ++batch) {
        const auto own = std::ranges::equal_range(pieces, batch, {}, &Piece::batch);
        Fill(_batches[batch], {own.begin(), own.end()});
    }
}

void StaticScenery::AddPieces(MeshRenderer& renderer, std::vector<Piece>& pieces) {
    const Mesh& mesh = *renderer.SharedMesh();
    const Matrix4 transform = Math::Inverse(GetTransform().LocalToWorld()) * renderer.GetTransform().LocalToWorld();
    const Bounds bounds = mesh.LocalBounds().Transformed(transform);
    const Vector3 cell = bounds.center / Math::Max(_chunkSize, 1);
    const std::pair chunk{Math::FloorToInt(cell.z), Math::FloorToInt(cell.x)};
    for (size_t section = 0; section < mesh.Data().sections.size(); ++section) {
        Material* material = renderer.MaterialOf(section);
        if (!material) continue;
        const size_t batch = FindBatch(*material, renderer.GetObject().GetLayer());
        pieces.push_back({batch, chunk, &mesh.Data(), mesh.Data().sections[section], transform, bounds});
    }
    renderer._mergedInto = this;
    _merged.emplace_back(renderer);
}

size_t StaticScenery::FindBatch(Material& material, int layer) {
    for (size_t batch = 0; batch < _batches.size(); ++batch) {
        if (_batches[batch].layer == layer && _batches[batch].material->LooksLike(material)) return batch;
    }
    _batches.push_back({material, layer});
    return _batches.size() - 1;
}

void StaticScenery::Fill(Batch& batch, std::span<const Piece> pieces) {
    MeshData merged;
    const Piece* previous = nullptr;
    for (const Piece& piece : pieces) {
        if (!previous || previous->chunk != piece.chunk) {
            batch.chunks.push_back({piece.bounds, {static_cast<std::uint32_t>(merged.indices.size()), 0}});
        }
        AppendSection(merged, *piece.data, piece.section, piece.transform);
        batch.chunks.back().bounds.Encapsulate(piece.bounds);
        batch.chunks.back().indices.count += piece.section.count;
        previous = &piece;
    }
    if (!merged.uvs.empty()) merged.uvs.resize(merged.positions.size());
    batch.mesh = std::make_unique<Mesh>(std::move(merged));
}

void StaticScenery::Collect(DrawQueue& queue) {
    for (const Batch& batch : _batches) {
        if (batch.material && queue.SeesLayer(batch.layer)) Collect(queue, batch);
    }
}

void StaticScenery::Collect(DrawQueue& queue, const Batch& batch) const {
    MeshDraw draw{.mesh = batch.mesh.get(),
                  .material = batch.material,
                  .transform = GetTransform().LocalToWorld(),
                  .layer = batch.layer};
    // Visible chunks that follow one another in the mesh are drawn together.
    for (const Chunk& chunk : batch.chunks) {
        const Bounds bounds = chunk.bounds.Transformed(draw.transform);
        if (!queue.Sees(bounds)) {
            if (draw.indices.count > 0) queue.Add(draw);
            draw.indices = {};
        } else if (draw.indices.count == 0) {
            draw.indices = chunk.indices;
            draw.bounds = bounds;
        } else {
            draw.indices.count += chunk.indices.count;
            draw.bounds.Encapsulate(bounds);
        }
    }
    if (draw.indices.count > 0) queue.Add(draw);
}

} // namespace engine
