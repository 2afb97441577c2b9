/*
 * Paints marks on skinned meshes by storing them at the bind position of the nearest vertex. A
 * brush offers its mark to each enabled surface, and the surface picks one vertex among its active
 * skins or ignores the mark. Marks live in a ring of fixed size that the skins' renderers are told
 * of when the first paint looks them up.
 */
#include "engine/render/paintable_surface.h"

#include "engine/assets/register.h"
#include "engine/render/render_scene.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace engine {

ENGINE_REGISTER(PaintableSurface)
ENGINE_REGISTER(DecalBrush)

void PaintableSurface::OnEnable() { Global<RenderScene>().paintables.Add(this); }
void PaintableSurface::OnDisable() { Global<RenderScene>().paintables.Remove(this); }

void PaintableSurface::Paint(Vector3 point, float reach, float radius, Color color) {
    if (!_isActivated || !IsActiveAndEnabled() || radius <= 0) return;
    if (_skins.empty()) FindSkins();
    SkinnedMeshRenderer::NearestVertex nearest;
    for (const SkinnedMeshRenderer* skin : _skins) {
        if (!skin || !skin->IsActiveAndEnabled()) continue;
        // The box is a cheap first test: no vertex inside it can be nearer than its closest point,
        // so a skin that fails needs no search.
        if (Math::Distance(skin->WorldBounds().ClosestPoint(point), point) > reach) continue;
        const auto vertex = skin->FindNearestVertex(point);
        if (vertex.distance < nearest.distance) nearest = vertex;
    }
    if (nearest.distance > reach) return;

    // The count keeps growing and the remainder picks the slot: the ninth mark has count 8 and
    // overwrites slot 0.
    const int slot = _paintedCount++ % MAX_MARKS;
    _marks[slot * 2] = {nearest.bindPosition, 1 / radius};
    _marks[slot * 2 + 1] = {color.r, color.g, color.b, color.a};
}

void PaintableSurface::FindSkins() {
    for (SkinnedMeshRenderer* skin : GetComponentsInChildren<SkinnedMeshRenderer>(EInactive::Include)) {
        skin->ShowMarksOf(this);
        _skins.emplace_back(skin);
    }
}

std::span<const Vector4> PaintableSurface::Marks() const {
    return std::span(_marks).first(Math::Min(_paintedCount, MAX_MARKS) * 2);
}

void DecalBrush::Paint(Vector3 position, Quaternion rotation, float pressure, int seed) const {
    // Sinks the centre a quarter of the depth below the hit, 0.025 for a depth of 0.1.
    const Vector3 center = position + rotation * Math::Forward * (_depth / 4);
    const float radius = _radius * (0.7f + 0.6f * Math::Perlin(static_cast<float>(seed) * 0.37f, position.y * 20));
    for (PaintableSurface* surface : Global<RenderScene>().paintables) {
        surface->Paint(center, _radius + _depth, radius, _color.WithAlpha(_color.a * Math::Clamp01(pressure)));
    }
}

} // namespace engine
