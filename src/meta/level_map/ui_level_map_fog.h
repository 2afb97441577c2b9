#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

/// Moves a rectangle to anchors, in fractions of its parent, with its anchored position at 0, after stopping its moves
/// on the way. Without a duration it is there at once, without waiting for the delay, and `onComplete` runs at once.
Tween MoveByAnchors(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, float duration = 0, float delay = 0,
                    Tween::Action onComplete = {});

/// Two screens tall, it covers the seam between two locations as they slide.
class UILevelMapFog final : public Component {
public:
    void MoveUp(float duration) { Move(_minUpAnchor, _maxUpAnchor, duration, 0); }
    void MoveDown(float duration, float delay) { Move(_minDownAnchor, _maxDownAnchor, duration, delay); }
    void Move(Vector2 anchorMin, Vector2 anchorMax, float duration, float delay);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<RectTransform> _container;
    /// At rest before a location change.
    Vector2 _minUpAnchor{0};
    Vector2 _maxUpAnchor{0};
    /// After it.
    Vector2 _minDownAnchor{0};
    Vector2 _maxDownAnchor{0};

    ENGINE_COMPONENT(UILevelMapFog, (Component), (_container))
};

} // namespace meta
