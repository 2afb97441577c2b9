/*
 * Plays a configured pulse on an image and its canvas group. Setup has to come before the first
 * StartAnimation, which goes back to the rest state and then hands both parts to the config.
 */
#include "meta/level_map/ui_level_map_point_fx.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "meta/level_map/locations_level_map_configs.h"

namespace meta {

ENGINE_REGISTER(UILevelMapPointFx)

void UILevelMapPointFx::OnCreate() {
    _initialSize = _image->GetRectTransform().SizeDelta();
    _initialColor = _image->GetColor();
}

void UILevelMapPointFx::Setup(const LocationsLevelMapPointFxConfig& fxConfig) { _fxConfig = fxConfig; }

void UILevelMapPointFx::StartAnimation(bool force) {
    if (!IsActiveAndEnabled() || (Tween::IsActive(this) && !force)) return;
    // A forced restart begins from the size and colour at creation, not from those of a
    // half-played pulse.
    StopAnimation();
    _fxConfig->Pulse(*this, *_image, *_canvasGroup);
}

void UILevelMapPointFx::StopAnimation() {
    Tween::Kill(this);
    _image->GetRectTransform().SetSizeDelta(_initialSize);
    _image->SetColor(_initialColor);
    // At rest the alpha is 0, so the image is unseen between pulses.
    _canvasGroup->SetAlpha(INITIAL_ALPHA);
}

} // namespace meta
