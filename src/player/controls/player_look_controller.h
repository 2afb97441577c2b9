#pragma once

#include "player/input/player_input_touch_data.h"

#include <optional>

namespace game {
class Health;
} // namespace game

namespace player {

class ActorRotating;
class PlayerInput;

/// Lets the first finger on the screen steer the view.
class PlayerLookController final : public Object, public IInitializable, public IDisposable {
public:
    PlayerLookController(ActorRotating& actorRotating, game::Health& health, PlayerInput& playerInput);

    void Initialize() override;
    void Dispose() override;

private:
    void OnTouchDowned(PlayerInputTouchData touch);
    void OnTouchDragged(PlayerInputDragData drag);
    void OnTouchUpped(PlayerInputTouchData touch);
    void StopSteering();

    ActorRotating& _actorRotating;
    game::Health& _health;
    PlayerInput& _playerInput;
    std::optional<int> _currentMoveFingerId;
};

} // namespace player
