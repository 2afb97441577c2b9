#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

/// Moves a rectangle so that its bottom lies `bottom` parent heights up. Without a duration it is there at once, and
/// the delay is not waited for.
Tween SlideByAnchors(RectTransform& rect, float bottom, float duration = 0, float delay = 0);

/// Two screens tall, it covers the seam between two locations as they slide.
class UILevelMapFog final : public Component {
public:
    void MoveUp() { SlideByAnchors(*_container, 0); }
    void MoveDown(float duration, float delay) { SlideByAnchors(*_container, -1, duration, delay); }

private:
    Ref<RectTransform> _container;

    ENGINE_COMPONENT(UILevelMapFog, (Component), (_container))
};

} // namespace meta
