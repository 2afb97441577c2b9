#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/register.h"
#include "engine/render/draw_queue.h"
#include "engine/render/paintable_surface.h"
#include "engine/scene/transform.h"

#include <glm/matrix.hpp>

namespace engine {

ENGINE_REGISTER(SkinnedMeshRenderer)

const Matrix4& SkinnedMeshRenderer::BoneToWorld(size_t joint) const {
    const Transform* bone = joint < _bones.size() ? _bones[joint].Get() : nullptr;
    return (bone ? *bone : GetTransform()).LocalToWorld();
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(size_t joint) const {
    return BoneToWorld(joint) * SharedMesh()->BindPoses()[joint];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh() || SharedMesh()->Influences().empty()) return MeshRenderer::WorldBounds();
    const auto influences = SharedMesh()->Influences();
    Bounds bounds = influences.front().bounds.Transformed(BoneToWorld(influences.front().joint));
    for (const auto& [joint, local] : influences.subspan(1)) bounds.Encapsulate(local.Transformed(BoneToWorld(joint)));
    return bounds;
}

SkinnedMeshRenderer::NearestVertex SkinnedMeshRenderer::FindNearestVertex(Vector3 point) const {
    NearestVertex nearest;
    if (!SharedMesh() || SharedMesh()->Influences().empty()) return nearest;
    std::array<Matrix4, MeshData::MaxJoints> skin;
    for (const auto& influence : SharedMesh()->Influences()) skin[influence.joint] = SkinMatrix(influence.joint);

    const MeshData& data = SharedMesh()->Data();
    for (size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        const Vector3 posed = Math::MultiplyPoint(skin[data.joints[vertex].front()], data.positions[vertex]);
        const float distance = Math::Distance(posed, point);
        if (distance < nearest.distance) nearest = {data.positions[vertex], distance};
    }
    return nearest;
}

void SkinnedMeshRenderer::Collect(DrawQueue& queue) {
    if (!SharedMesh() || SharedMesh()->Influences().empty()) return MeshRenderer::Collect(queue);
    const Bounds bounds = WorldBounds();
    if (!queue.Sees(bounds)) return;

    const auto influences = SharedMesh()->Influences();
    _palette.resize((influences.back().joint + 1) * 3);
    for (const auto& influence : influences) {
        const Matrix4 rows = glm::transpose(SkinMatrix(influence.joint));
        for (int row = 0; row < 3; ++row) _palette[influence.joint * 3 + row] = rows[row];
    }
    AddSections(queue, {.transform = SkinMatrix(influences.front().joint),
                        .bounds = bounds,
                        .bones = _palette,
                        .marks = _paint ? _paint->Marks() : std::span<const Vector4>()});
}

} // namespace engine
