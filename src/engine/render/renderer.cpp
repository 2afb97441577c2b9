/*
 * Keeps each enabled renderer in the scene's list and settles which materials and values it draws
 * with. Changes to the look are announced through OnLookChanged before they happen, so a subclass
 * still finds the old state.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_scene.h"

namespace engine {

void Renderer::SetSharedMaterials(const std::vector<Ref<Material>>& materials) {
    OnLookChanged();
    _materials = materials;
}

Material& Renderer::OwnMaterial() {
    if (!SharedMaterial()) ThrowEmptyRef("Material");
    // A second call finds the copy already in front and returns it; new shared materials lead to a
    // new copy.
    if (SharedMaterial() != _ownMaterial.get()) {
        OnLookChanged();
        _ownMaterial = SharedMaterial()->Copy();
        _materials.front() = _ownMaterial.get();
    }
    return *_ownMaterial;
}

MaterialProperties& Renderer::Overrides() {
    // Announced on each call, since later writes through the reference go unnoticed.
    OnLookChanged();
    return _overrides;
}

void Renderer::OnEnable() {
    auto& renderers = Global<RenderScene>().renderers;
    _placeInScene = renderers.size();
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    auto& renderers = Global<RenderScene>().renderers;
    // The last renderer fills the gap: when B leaves A, B, C, D, the list becomes A, D, C and D
    // learns its new place.
    renderers[_placeInScene] = renderers.back();
    renderers[_placeInScene]->_placeInScene = _placeInScene;
    renderers.pop_back();
}

Material* Renderer::MaterialOf(size_t section) const {
    return _materials.empty() ? nullptr : _materials[Math::Min(section, _materials.size() - 1)].Get();
}

Color Renderer::Tint() const {
    const auto value = [this](PropertyId id) {
        const Vector4* overridden = _overrides.Find(id);
        return overridden ? *overridden : SharedMaterial()->GetVector(id);
    };
    const Vector4 color = value("_BaseColor");
    return {color.x, color.y, color.z, color.w * value("_Opacity").x};
}

} // namespace engine
