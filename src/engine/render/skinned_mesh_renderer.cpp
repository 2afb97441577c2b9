/*
 * Draws a mesh posed by its bones, and finds its bounds and the skin nearest to a point in that
 * pose. Parts linked by Follow can go out as one draw: the first of a run gathers the bounds,
 * indices and bones of those after it, and they skip their own. Whether two parts join is worked
 * out afresh from their current state at each question, so nothing has to be told when a look
 * changes. A mesh without influences is handled as a plain one.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/register.h"
#include "engine/render/draw_queue.h"
#include "engine/render/joined_mesh.h"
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
    // Read from the right: the bind pose takes a vertex from the modelled pose into the bone's
    // space, and the bone takes it into the world.
    return BoneToWorld(joint) * SharedMesh()->BindPoses()[joint];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!SharedMesh() || SharedMesh()->Influences().empty()) return MeshRenderer::WorldBounds();
    const auto influences = SharedMesh()->Influences();
    // Each influence's box lies in its bone's space, so it takes the bone's matrix without the
    // bind pose, and no vertex has to be posed.
    Bounds bounds = influences.front().bounds.Transformed(BoneToWorld(influences.front().joint));
    for (const auto& [joint, local] : influences.subspan(1)) bounds.Encapsulate(local.Transformed(BoneToWorld(joint)));
    return bounds;
}

SkinnedMeshRenderer::NearestVertex SkinnedMeshRenderer::FindNearestVertex(Vector3 point) const {
    NearestVertex nearest;
    if (!SharedMesh() || SharedMesh()->Influences().empty()) return nearest;
    std::array<Matrix4, MeshData::MAX_JOINTS> skin;
    // Only joints with an influence get a matrix, so the first joint of every vertex must be among
    // them.
    for (const auto& influence : SharedMesh()->Influences()) skin[influence.joint] = SkinMatrix(influence.joint);

    const MeshData& data = SharedMesh()->Data();
    size_t found = 0;
    for (size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        // The vertex follows its first joint alone, without weights, so the distance is an
        // estimate where several bones pull.
        const Vector3 posed = Math::MultiplyPoint(skin[data.joints[vertex].front()], data.positions[vertex]);
        const float distance = Math::Distance(posed, point);
        if (distance >= nearest.distance) continue;
        nearest.distance = distance;
        found = vertex;
    }
    if (nearest.distance == Math::Infinity) return nearest;

    // Vertices lie far apart, so the point is dropped onto the skin beside the nearest one.
    const Vector3 unposed = Math::MultiplyPoint(Math::Inverse(skin[data.joints[found].front()]), point);
    const Vector3 vertex = data.positions[found];
    // Only the part along the normal is removed: with the vertex at (0, 1, 0), its normal up and
    // the point at (0.2, 1.5, 0), the spot is (0.2, 1, 0).
    nearest.bindPosition = vertex + Math::ProjectOnPlane(unposed - vertex, data.normals[found]);
    return nearest;
}

void SkinnedMeshRenderer::Follow(SkinnedMeshRenderer& previous) {
    _previousPart = previous;
    previous._nextPart = this;
}

const SkinnedMeshRenderer* SkinnedMeshRenderer::JoinedPart() const {
    const auto isPlain = [](const SkinnedMeshRenderer* part) {
        return part && part->IsActiveAndEnabled() && part->SharedMesh() && part->SharedMaterial() &&
               !part->OverridesIfAny();
    };
    const SkinnedMeshRenderer* next = _nextPart;
    // Both links must agree. If two parts follow the same one, only the later is its next, and the
    // earlier draws itself.
    if (!isPlain(next) || !isPlain(this) || next->_previousPart.Get() != this) return nullptr;
    const Mesh::PlaceInWhole &place = SharedMesh()->Place(), &nextPlace = next->SharedMesh()->Place();
    // One draw covers one unbroken range of one mesh: a part with indices 0 to 299 joins a next
    // part that starts at 300.
    const bool isAdjacent = place.whole && place.whole == nextPlace.whole &&
                            place.indices.first + place.indices.count == nextPlace.indices.first;
    const bool looksAlike = SharedMaterial() == next->SharedMaterial() && _paint.Get() == next->_paint.Get() &&
                            GetObject().GetLayer() == next->GetObject().GetLayer();
    return isAdjacent && looksAlike ? next : nullptr;
}

void SkinnedMeshRenderer::AddToPalette(const Mesh& mesh) {
    // Three rows a joint, so a highest joint of 7 needs 24. The last influence must have the
    // highest joint. The palette never shrinks.
    _palette.resize(Math::Max(_palette.size(), (mesh.Influences().back().joint + 1) * 3));
    for (const auto& influence : mesh.Influences()) {
        // Transposing turns glm's columns into rows; the fourth, 0 0 0 1 for a bone's matrix, is
        // left out.
        const Matrix4 rows = glm::transpose(SkinMatrix(influence.joint));
        for (int row = 0; row < 3; ++row) _palette[influence.joint * 3 + row] = rows[row];
    }
}

void SkinnedMeshRenderer::Collect(DrawQueue& queue) {
    const Mesh* mesh = SharedMesh();
    if (!mesh || mesh->Influences().empty()) return MeshRenderer::Collect(queue);
    if (_previousPart && _previousPart->JoinedPart() == this) return;

    MeshDraw draw{.indices = mesh->Place().indices, .bounds = WorldBounds()};
    for (const auto* part = JoinedPart(); part; part = part->JoinedPart()) {
        draw.bounds.Encapsulate(part->WorldBounds());
        draw.indices.count += part->SharedMesh()->Place().indices.count;
    }
    if (!queue.Sees(draw.bounds)) return;

    // Filled only once the draw is known to be seen. The matrices come from this renderer's bones
    // and bind poses for the other parts too, so joined parts must number their joints alike.
    for (const auto* part = this; part; part = part->JoinedPart()) AddToPalette(*part->SharedMesh());
    draw.bones = _palette;
    draw.transform = SkinMatrix(mesh->Influences().front().joint);
    if (_paint) draw.marks = _paint->Marks();
    if (!JoinedPart()) return AddSections(queue, draw);

    // The joined range counts within the whole mesh's indices, not within this part's.
    draw.mesh = &mesh->Place().whole->Whole();
    draw.material = SharedMaterial();
    draw.layer = GetObject().GetLayer();
    queue.Add(draw);
}

} // namespace engine
