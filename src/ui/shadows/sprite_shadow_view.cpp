/*
 * Draws a shadow through a renderer and fades it with a tween that feeds SetOpacity. The fade
 * writes to the renderer's overrides, so the shared material stays as it is for other shadows.
 */
#include "ui/shadows/sprite_shadow_view.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace ui {

ENGINE_REGISTER(SpriteShadowView)

void SpriteShadowView::Validate() const {
    BaseShadowView::Validate();
    Require(_renderer && _renderer->SharedMaterial(), "a shadow needs a renderer with a material");
}

void SpriteShadowView::EnableShadow() {
    // A pooled view may return from a finished fade with opacity 0. Clearing the override brings
    // back the material's own colour.
    Tween::Kill(this);
    _opacity = 1;
    _renderer->Overrides().Clear();
}

void SpriteShadowView::DisableShadow() { Tween::Kill(this); }

void SpriteShadowView::SetLocalScale(Vector3 scale) {
    if (!Math::Approximately(scale, View().LocalScale())) View().SetLocalScale(scale);
}

void SpriteShadowView::ChangeVisible(bool isVisible) { _renderer->SetEnabled(isVisible); }

void SpriteShadowView::ChangeOpacity(float opacity, float delay, float duration, Callback<> callback) {
    // A new fade replaces the running one and starts from the opacity reached so far.
    Tween::Kill(this);
    Tween::Value(this, _opacity, opacity, duration, [this](float value) { SetOpacity(value); })
        .Delay(delay)
        .OnComplete(std::move(callback));
}

// The material's own alpha is the shadow's full strength: a fade starts from it instead of jumping to opaque.
void SpriteShadowView::SetOpacity(float opacity) {
    _opacity = opacity;
    const Color color = _renderer->SharedMaterial()->GetColor("_BaseColor");
    // With a material alpha of 0.6, an opacity of 0.5 gives 0.3.
    _renderer->Overrides().SetColor("_BaseColor", color.WithAlpha(color.a * opacity));
}

} // namespace ui
