#pragma once

#include "prelude.h"

namespace foundation {

/// Tells the direction of a pointer that is still moving when it is let go.
class SwipeHandler final : public Component {
public:
    Event<Vector2> SwipeDetected;

private:
    static constexpr size_t COLLECT_FRAMES_COUNT = 3;

    void OnUpdate() override;

    /// In inches; in pixels where the screen's density is unknown.
    float _swipeThreshold = 30;
    /// The oldest first.
    std::vector<Vector2> _swipes;

    ENGINE_COMPONENT(SwipeHandler, (Component), (_swipeThreshold))
};

} // namespace foundation
