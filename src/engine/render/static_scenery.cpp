/*
 * Merges the meshes beneath it into one mesh for each look and layer, then draws the chunks of
 * them that the camera sees. Merge must have run before Collect has anything to add. Merged pieces
 * point back to this scenery until Dissolve releases them, which happens when it is disabled or
 * when a merged mesh is lost.
 */
#include "engine/render/static_scenery.h"

#include "engine/assets/register.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_scene.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Drawing this few unseen indices between two visible chunks is cheaper than another draw call.
constexpr std::uint32_t BRIDGED_INDICES = 900;

} // namespace

ENGINE_REGISTER(StaticScenery)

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

// The pieces hold every vertex already, so the merged meshes live on the driver alone and are merged again if lost.
void StaticScenery::Merge() {
    const auto isLost = [](const Batch& batch) { return batch.mesh && batch.mesh->IsLost(); };
    // One lost mesh dissolves every batch, and the same call then merges them all again.
    if (_isMerged && std::ranges::any_of(_batches, isLost)) Dissolve();
    // Sets the flag and leaves if it was already set, so pieces that arrive later wait until the
    // scenery has been dissolved.
    if (std::exchange(_isMerged, true)) return;
    std::vector<MeshMerger> mergers;
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->CanBeMerged()) AddPieces(*renderer, mergers);
    }
    // Batches and mergers match by index. They are finished only now because several renderers can
    // add to the same batch.
    for (size_t batch = 0; batch < _batches.size(); ++batch) {
        _batches[batch].mesh = std::make_unique<Mesh>(mergers[batch].Finish(_batches[batch].chunks));
        _batches[batch].mesh->KeepOnlyOnDriver();
    }
}

void StaticScenery::AddPieces(MeshRenderer& renderer, std::vector<MeshMerger>& mergers) {
    const MeshData& data = renderer.SharedMesh()->Data();
    // Vertices are stored relative to the scenery, so one transform draws them all: a piece at x
    // 12 under an unturned, unscaled scenery at x 10 is stored at 2. Moving the piece alone
    // changes nothing until the next merge.
    const Matrix4 transform = GetTransform().WorldToLocal() * renderer.GetTransform().LocalToWorld();
    for (size_t section = 0; section < data.sections.size(); ++section) {
        Material* material = renderer.MaterialOf(section);
        if (!material) continue;
        const size_t batch = FindBatch(*material, renderer.GetObject().GetLayer());
        // The index equals the number of mergers just when FindBatch has added a batch, so the two
        // lists grow in step.
        if (batch == mergers.size()) mergers.emplace_back(Math::Max(_chunkSize, 1));
        mergers[batch].Add(data, data.sections[section], transform);
    }
    renderer._mergedInto = this;
    _merged.emplace_back(renderer);
}

size_t StaticScenery::FindBatch(Material& material, int layer) {
    for (size_t batch = 0; batch < _batches.size(); ++batch) {
        // Materials are compared by look, so separate copies can share a batch, which is drawn
        // with the first one.
        if (_batches[batch].layer == layer && _batches[batch].material->LooksLike(material)) return batch;
    }
    _batches.push_back({material, layer});
    return _batches.size() - 1;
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
    // Joining runs relies on the chunks being in rising order of their first index.
    for (const auto& [localBounds, indices] : batch.chunks) {
        const Bounds bounds = localBounds.Transformed(draw.transform);
        if (!queue.Sees(bounds)) continue;
        // After a run of indices 0 to 299, a visible chunk at 1000 leaves a gap of 700 and extends
        // the run; one at 1500 leaves 1200 and starts a new draw.
        if (draw.indices.count > 0 && indices.first <= draw.indices.first + draw.indices.count + BRIDGED_INDICES) {
            draw.indices.count = indices.first + indices.count - draw.indices.first;
            draw.bounds.Encapsulate(bounds);
            continue;
        }
        if (draw.indices.count > 0) queue.Add(draw);
        draw.indices = indices;
        draw.bounds = bounds;
    }
    // The last run is still waiting when the loop ends; the count is 0 if no chunk was seen.
    if (draw.indices.count > 0) queue.Add(draw);
}

} // namespace engine
