#pragma once

#include "engine/render/mesh_merger.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws the meshes beneath it as a few large ones, merged by material and culled by chunk. They are merged when they
/// are first drawn and again after one is hidden or repainted, and must not move relative to this object.
class StaticScenery : public Renderer {
public:
    /// Hands the pieces back to their own renderers until the next frame is drawn.
    void Dissolve();
    /// For the renderer, before any camera collects.
    void Merge();

    /// Each piece keeps its own layer.
    bool IsOnAny(LayerMask) const override { return true; }
    void Collect(DrawQueue& queue) override;

private:
    /// All the pieces of one look, chunk after chunk.
    struct Batch {
        Ref<Material> material;
        int layer = 0;
        std::unique_ptr<Mesh> mesh;
        std::vector<MeshMerger::Chunk> chunks;
    };

    void OnEnable() override;
    void OnDisable() override;

    void AddPieces(MeshRenderer& renderer, std::vector<MeshMerger>& mergers);
    size_t FindBatch(Material& material, int layer);
    void Collect(DrawQueue& queue, const Batch& batch) const;

    /// Metres along each side of the squares that are culled as one.
    float _chunkSize = 5;
    bool _isMerged = false;
    std::vector<Ref<MeshRenderer>> _merged;
    std::vector<Batch> _batches;

    ENGINE_COMPONENT(StaticScenery, (Renderer), (_chunkSize))
};

} // namespace engine
