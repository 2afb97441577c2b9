/*
 * Changes shader properties on the materials of a set of renderers, with thin wrappers for floats,
 * colours, opacity and grayscale that all end in SetValue. It gathers the distinct materials that
 * have the property, then writes the value at once or starts one tween per material. Tweens belong
 * to the target object, so a new change on the same target replaces the running one, whichever
 * property that one was changing.
 */
#include "enemies/looks/zombie_renderer_materials_controller.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace enemies {

namespace ZombieRendererMaterialsController {
namespace {

constexpr float IS_GRAY_FACTOR = 1;
constexpr float NOT_GRAY_FACTOR = 0;

/// Into the same list at each call, which is good until the next.
std::span<Material* const> MaterialsWith(NameHash property, Renderers renderers) {
    static std::vector<Material*> materials;
    materials.clear();
    for (const Renderer* renderer : renderers) {
        if (!renderer) continue;
        for (Material* material : renderer->SharedMaterials()) {
            // Renderers may share a material; listing it once avoids two tweens on the same
            // property.
            if (material && material->HasProperty(property) && std::ranges::count(materials, material) == 0) {
                materials.push_back(material);
            }
        }
    }
    return materials;
}

void SetValue(Renderers renderers, NameHash property, Vector4 value, Object& target, float duration, Action callback) {
    // Comes before the immediate path too, or an older tween would overwrite the value just set.
    Tween::Kill(&target);
    if (Math::Approximately(duration, 0)) {
        for (Material* material : MaterialsWith(property, renderers)) material->SetVector(property, value);
        // Runs after the loop, so a callback that starts another change cannot disturb the shared
        // list being walked.
        if (callback) callback();
        return;
    }
    if (renderers.empty()) {
        // With nothing to fade, the callback still waits the full duration, so callers keep their
        // timing.
        if (callback) Tween::DelayedCall(target, duration, std::move(callback));
        return;
    }
    // Without a material that has the property, it is empty and ends at the next update.
    const Tween group = Tween::Sequence(target);
    // Each material is held as a Ref, which the tween tests at every step before writing.
    for (const Ref<Material> material : MaterialsWith(property, renderers)) {
        group.Join(Tween::Value(target, material->GetVector(property), value, duration, [=](Vector4 current) {
            if (material) material->SetVector(property, current);
        }));
    }
    if (callback) group.OnComplete(std::move(callback));
}

} // namespace

void SetFloatValue(Renderers renderers, NameHash property, float value, Object& target, float duration,
                   Action callback) {
    // A float travels in the first component: 0.5 becomes (0.5, 0, 0, 0).
    SetValue(renderers, property, {value, 0, 0, 0}, target, duration, std::move(callback));
}

void SetColorValue(Renderers renderers, NameHash property, Color value, Object& target, float duration,
                   Action callback) {
    SetValue(renderers, property, {value.r, value.g, value.b, value.a}, target, duration, std::move(callback));
}

void SetOpacity(Renderers renderers, float value, Object& target, float duration, Action callback) {
    SetFloatValue(renderers, ShadersKeys::Opacity, value, target, duration, std::move(callback));
}

void SetGray(Renderers renderers, bool isGray, Object& target, float duration, Action callback) {
    SetFloatValue(renderers, ShadersKeys::Grayscale, isGray ? IS_GRAY_FACTOR : NOT_GRAY_FACTOR, target, duration,
                  std::move(callback));
}

void Restore(Renderers renderers, Object& target) {
    // Both calls use the default duration of 0, so the second one's cancelling cannot undo the
    // first. With a longer duration the gray change would cut the opacity fade short.
    SetOpacity(renderers, 1, target);
    SetGray(renderers, false, target);
}

void Disappear(Renderers renderers, Component& target, float duration) {
    // The switch-off is tied to the target, so a Restore on the same target during the fade
    // cancels it as well. A duration of 0 switches the object off immediately.
    SetOpacity(renderers, 0, target, duration, [&target] { target.GetObject().SetActive(false); });
}

} // namespace ZombieRendererMaterialsController

} // namespace enemies
