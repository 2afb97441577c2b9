/*
 * Plays an entrance each time the component is enabled, then an endless pulse. The resting
 * position and size are recorded once at creation, and both animations end on them.
 */
#include "meta/offer_buttons/ui_soft_offer_button_animation.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(UISoftOfferButtonAnimation)

void UISoftOfferButtonAnimation::OnCreate() {
    _initialPosition = _container->AnchoredPosition();
    _initialSizeDelta = _container->SizeDelta();
}

void UISoftOfferButtonAnimation::OnEnable() {
    // The last pulse may have been cut off part-way; the size is restored first because the next
    // line reads the width.
    _container->SetSizeDelta(_initialSizeDelta);
    // Starts one width to the right: resting at x = 10 with a width of 200, it begins at x = 210.
    _container->SetAnchoredPosition(_initialPosition + Vector2(_container->Size().x, 0));
    _icon->SetColor(Color::Clear);
    Tween::Sequence(this)
        .AppendInterval(_enterAnimationDelay)
        .Append(UITweens::Recolor(_icon, Color::White, _enterAnimationDuration))
        .Join(UITweens::Slide(_container, _initialPosition, _enterAnimationDuration).Ease(_enterAnimationEase))
        .OnComplete([this] { PlayIdle(); });
}

// The idle sequence loops forever, so it has to be stopped here.
void UISoftOfferButtonAnimation::OnDisable() { Tween::Kill(this); }

void UISoftOfferButtonAnimation::PlayIdle() {
    Tween::Sequence(this)
        .Append(
            UITweens::Resize(_container, _idleAnimationMaxSize, _idleAnimationDuration / 2).Ease(_idleAnimationEase))
        .Append(UITweens::Resize(_container, _initialSizeDelta, _idleAnimationDuration / 2).Ease(_idleAnimationEase))
        .AppendInterval(_idleAnimationInterval)
        .Loops(Tween::FOREVER);
}

} // namespace meta
