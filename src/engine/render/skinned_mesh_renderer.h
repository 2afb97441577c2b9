#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

class PaintableSurface;

/// Draws a mesh bent by bones. Its own transform does not move it.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The skin's spot under a point, in the pose in which it was modelled, and how far the nearest vertex is now.
    struct NearestVertex {
        Vector3 bindPosition{0};
        float distance = Math::Infinity;
    };

    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    /// Lets the two parts of one figure share a draw whenever they look alike.
    void Follow(SkinnedMeshRenderer& previous);

    Bounds WorldBounds() const override;
    NearestVertex FindNearestVertex(Vector3 point) const;
    void ShowMarksOf(Ref<PaintableSurface> surface) { _paint = surface; }

    void Collect(DrawQueue& queue) override;

private:
    bool CanBeMerged() const override { return false; }
    /// A bone that is missing stands where the renderer does.
    const Matrix4& BoneToWorld(size_t joint) const;
    Matrix4 SkinMatrix(size_t joint) const;
    /// The next part, if this one's draw can take it along.
    const SkinnedMeshRenderer* JoinedPart() const;
    void AddToPalette(const Mesh& mesh);

    std::vector<Ref<Transform>> _bones;
    Ref<SkinnedMeshRenderer> _previousPart;
    Ref<SkinnedMeshRenderer> _nextPart;
    Ref<PaintableSurface> _paint;
    std::vector<Vector4> _palette;

    ENGINE_COMPONENT(SkinnedMeshRenderer, (MeshRenderer), (_bones, _previousPart, _nextPart))
};

} // namespace engine
