/*
 * Runs one endless tween sequence while the component is enabled, which fades the highlight and
 * the glare in and out as the glare crosses its parent. OnCreate must note the authored colours
 * before the first Reset, since Reset sets both alphas to zero. Enabling and disabling both go
 * through Reset, so a sequence starts from the hidden state and none is left running.
 */
#include "ui/widgets/ui_high_light_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"

namespace ui {

ENGINE_REGISTER(UIHighLightAnimation)

void UIHighLightAnimation::Validate() const {
    Require(_highLightImage && _glareContainer && _glareImage, "a part of the highlight is missing");
}

void UIHighLightAnimation::OnCreate() {
    _initialHighLightColor = _highLightImage->GetColor();
    _initialGlareColor = _glareImage->GetColor();
}

void UIHighLightAnimation::OnEnable() {
    Reset();
    const auto fade = [this](float strength) { SetStrength(strength); };
    const auto sweep = [this](float progress) { SetSweep(progress); };
    // The fade runs twice for half of _duration, up and back, so it lasts as long as the linear
    // sweep beside it. With _duration 1 both the full strength and sweep progress 0.5 come at 0.5
    // s, where the anchors are (0, 0) and (1, 1) and the glare covers its parent.
    Tween::Sequence(this)
        .Append(Tween::Value(this, 0.0f, 1, _duration / 2, fade).Ease(_ease).Loops(2, ELoop::BackAndForth))
        .Join(Tween::Value(this, 0.0f, 1, _duration, sweep).Ease(Ease::Linear))
        .AppendInterval(_interval)
        .Delay(_delay)
        .Loops(Tween::FOREVER);
}

void UIHighLightAnimation::Reset() {
    // Killed first, so that a running tween cannot write over the zeros set below.
    Tween::Kill(this);
    SetStrength(0);
    SetSweep(0);
}

void UIHighLightAnimation::SetStrength(float strength) {
    _highLightImage->SetAlpha(_initialHighLightColor.a * strength);
    _glareImage->SetAlpha(_initialGlareColor.a * strength);
}

void UIHighLightAnimation::SetSweep(float progress) {
    _glareContainer->SetAnchorMin(Math::Lerp(ImageAnchor::MinInitial, ImageAnchor::Min, progress));
    _glareContainer->SetAnchorMax(Math::Lerp(ImageAnchor::MaxInitial, ImageAnchor::Max, progress));
    // With no offset, the anchors alone decide where the container is.
    _glareContainer->SetAnchoredPosition(Vector2(0));
}

} // namespace ui
