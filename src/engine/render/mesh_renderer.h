#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class StaticScenery;
struct MeshDraw;

/// Draws a mesh, one section for each material.
class MeshRenderer : public Renderer {
public:
    Mesh* SharedMesh() const { return _mesh; }
    void SetSharedMesh(Ref<Mesh> mesh);

    int BlendShapeCount() const;
    /// From 0 to 100; only the two heaviest shapes are drawn. A shape that the mesh lacks is ignored.
    void SetBlendShapeWeight(int shape, float weight);
    float BlendShapeWeight(int shape) const;

    /// The box round the mesh as it stands in the world.
    virtual Bounds WorldBounds() const;

    void Collect(DrawQueue& queue) override;

protected:
    void OnDisable() override;
    void OnLookChanged() override;

    virtual bool CanBeMerged() const;
    /// Adds one draw for each section, with the fields of `draw` that the caller has set.
    void AddSections(DrawQueue& queue, MeshDraw draw) const;

private:
    friend class StaticScenery;

    Ref<Mesh> _mesh;
    /// Keeps it out of the StaticScenery above it, for a piece that moves.
    bool _movable = false;
    std::vector<float> _blendShapeWeights;
    Ref<StaticScenery> _mergedInto;

    ENGINE_COMPONENT(MeshRenderer, (Renderer), (_mesh, _movable, _blendShapeWeights))
};

} // namespace engine
