/*
 * Turns a mesh and its materials into draws for the queue, one for each section that has a
 * material. Collect adds nothing while the mesh is part of merged scenery, and a new mesh or a
 * disabled renderer asks that scenery to dissolve. Blend weights are stored out of 100 and become
 * fractions when the heaviest two are chosen for a draw.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/register.h"
#include "engine/render/draw_queue.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float FULL_WEIGHT = 100;

void ChooseBlendShapes(std::span<const float> weights, MeshDraw& draw) {
    for (size_t shape = 0; shape < weights.size() && shape < draw.mesh->Data().blendShapes.size(); ++shape) {
        // The lighter slot gives way to a greater magnitude. From empty slots, weights 30, 80 and
        // 50 put 0.3 in slot 0 and 0.8 in slot 1, then 0.5 replaces 0.3.
        const int lighter = std::abs(draw.blendWeights.x) <= std::abs(draw.blendWeights.y) ? 0 : 1;
        const float weight = weights[shape] / FULL_WEIGHT;
        if (std::abs(weight) <= std::abs(draw.blendWeights[lighter])) continue;
        draw.blendShapes[lighter] = static_cast<int>(shape);
        draw.blendWeights[lighter] = weight;
    }
}

} // namespace

ENGINE_REGISTER(MeshRenderer)

void MeshRenderer::SetSharedMesh(Ref<Mesh> mesh) {
    // Called before the change, so the scenery dissolves while this still holds the mesh that was
    // merged.
    OnLookChanged();
    _mesh = mesh;
}

int MeshRenderer::BlendShapeCount() const { return _mesh ? static_cast<int>(_mesh->Data().blendShapes.size()) : 0; }

float MeshRenderer::BlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(_blendShapeWeights) ? _blendShapeWeights[shape] : 0;
}

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    // The count is zero without a mesh, so a weight set before the mesh is dropped.
    if (shape < 0 || shape >= BlendShapeCount()) return;
    _blendShapeWeights.resize(BlendShapeCount());
    _blendShapeWeights[shape] = weight;
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Collect(DrawQueue& queue) {
    if (_mergedInto || !_mesh) return;
    const Bounds bounds = WorldBounds();
    if (queue.Sees(bounds)) AddSections(queue, {.transform = GetTransform().LocalToWorld(), .bounds = bounds});
}

void MeshRenderer::OnDisable() {
    Renderer::OnDisable();
    OnLookChanged();
}

void MeshRenderer::OnLookChanged() {
    if (_mergedInto) _mergedInto->Dissolve();
}

bool MeshRenderer::CanBeMerged() const {
    // MeshMerger copies no blend shapes, so a mesh that has them must stay on its own.
    return _mesh && !_movable && !_mergedInto && !OverridesIfAny() && !HasOwnMaterial() && BlendShapeCount() == 0 &&
           IsActiveAndEnabled();
}

void MeshRenderer::AddSections(DrawQueue& queue, MeshDraw draw) const {
    draw.mesh = _mesh;
    draw.overrides = OverridesIfAny();
    draw.layer = GetObject().GetLayer();
    ChooseBlendShapes(_blendShapeWeights, draw);
    const auto& sections = _mesh->Data().sections;
    for (size_t section = 0; section < sections.size(); ++section) {
        draw.indices = sections[section];
        draw.material = MaterialOf(section);
        if (draw.material) queue.Add(draw);
    }
}

} // namespace engine
