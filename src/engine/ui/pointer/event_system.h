#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The project's settings for turning touches into events. Without one the defaults count.
class EventSystem final : public Component {
public:
    /// How far a finger moves before a list takes it from a button, as a share of the screen's shorter side.
    static float DragThreshold();

private:
    static constexpr float DEFAULT_DRAG_THRESHOLD = 0.02f;

    void OnCreate() override;

    float _dragThreshold = DEFAULT_DRAG_THRESHOLD;

    ENGINE_COMPONENT(EventSystem, (Component), (_dragThreshold))
};

} // namespace engine
