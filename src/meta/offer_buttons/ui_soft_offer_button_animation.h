/*
 * Holds the timings of a delayed slide-in and of the pulse that follows it, along with the resting
 * pose that both return to.
 */
#pragma once

#include "engine/tween/ease.h"
#include "prelude.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace meta {

/// Slides a button in from the right, then makes it pulse.
class UISoftOfferButtonAnimation final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayIdle();

    Ref<RectTransform> _container;
    Ref<Image> _icon;
    float _enterAnimationDelay = 1;
    float _enterAnimationDuration = 1;
    Ease _enterAnimationEase = Ease::Unset;
    // Covers growing and shrinking together. With the defaults a cycle takes 2: 0.5 to grow, 0.5
    // to shrink and 1 of waiting.
    float _idleAnimationDuration = 1;
    float _idleAnimationInterval = 1;
    // A size delta like _initialSizeDelta, not a scale factor.
    Vector2 _idleAnimationMaxSize{286, 200};
    Ease _idleAnimationEase = Ease::Linear;

    // Read from _container in OnCreate, so neither value is listed as a setting below.
    Vector2 _initialPosition{0};
    Vector2 _initialSizeDelta{0};

    ENGINE_COMPONENT(UISoftOfferButtonAnimation, (Component),
                     (_container, _icon, _enterAnimationDelay, _enterAnimationDuration, _enterAnimationEase,
                      _idleAnimationDuration, _idleAnimationInterval, _idleAnimationMaxSize, _idleAnimationEase))
};

} // namespace meta
