#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/touch.h"

union SDL_Event;

namespace engine {

/// Feeds the window's events to Input, Screen and the application. The left mouse button is a finger.
class EventPump {
public:
    /// Needs the window to exist.
    EventPump();

    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void FeedFinger(std::int64_t deviceFinger, ETouchPhase phase, Vector2 position);

    /// The device's ids of the fingers that are down. A finger's place here is its id in the game.
    std::vector<std::optional<std::int64_t>> _fingers;
    bool _isCursorLocked = false;
};

} // namespace engine
