/*
 * Slides a rectangle by blending its anchors, and keeps the two resting places between which the
 * fog travels. OnCreate derives both, MoveUp and MoveDown pick one, and Move passes it to
 * MoveByAnchors, which the location views also use for their own slides.
 */
#include "meta/level_map/ui_level_map_fog.h"

#include "engine/ui/canvas/rect_transform.h"

namespace meta {

ENGINE_REGISTER(UILevelMapFog)

Tween MoveByAnchors(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, float duration, float delay,
                    Tween::Action onComplete) {
    Tween::Kill(&rect);
    if (duration <= 0) {
        rect.SetAnchorMin(anchorMin);
        rect.SetAnchorMax(anchorMax);
        rect.SetAnchoredPosition(Vector2(0));
        if (onComplete) onComplete();
        return {};
    }
    const Vector2 fromMin = rect.AnchorMin(), fromMax = rect.AnchorMax(), fromPosition = rect.AnchoredPosition();
    // The start is copied when the call is made, before the delay has run. The rectangle is held
    // by reference, so it must outlive the tween, and OnDestroy kills the tween by that same key.
    const auto place = [&rect, fromMin, fromMax, fromPosition, anchorMin, anchorMax](float t) {
        rect.SetAnchorMin(Math::Lerp(fromMin, anchorMin, t));
        rect.SetAnchorMax(Math::Lerp(fromMax, anchorMax, t));
        rect.SetAnchoredPosition(Math::Lerp(fromPosition, Vector2(0), t));
    };
    const Tween move = Tween::Value(rect, 0.0f, 1.0f, duration, place).Delay(delay);
    return onComplete ? move.OnComplete(std::move(onComplete)) : move;
}

void UILevelMapFog::OnCreate() {
    // Heights count in screens of the parent: 0 to 2 covers the screen and the one above it, -1 to
    // 1 the screen and the one below. The x anchors stay as authored.
    _minUpAnchor = {_container->AnchorMin().x, 0};
    _maxUpAnchor = {_container->AnchorMax().x, 2};
    _minDownAnchor = {_container->AnchorMin().x, -1};
    _maxDownAnchor = {_container->AnchorMax().x, 1};
}

void UILevelMapFog::OnDestroy() {
    if (_container) Tween::Kill(&*_container);
}

void UILevelMapFog::Move(Vector2 anchorMin, Vector2 anchorMax, float duration, float delay) {
    MoveByAnchors(*_container, anchorMin, anchorMax, duration, delay);
}

} // namespace meta
