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

    static PlayerInputTouchData CreateTouchData(int pointer, Vector2 touchPosition) { return {pointer, touchPosition}; }

private:
    void OnTouchDowned(PlayerInputTouchData touch);
    void OnTouchDragged(PlayerInputDragData drag);
    void OnTouchUpped(PlayerInputTouchData touch);
    /// Lets go of the view as if the steering finger had been lifted.
    void OnDied();

    ActorRotating& _actorRotating;
    game::Health& _health;
    PlayerInput& _playerInput;
    std::optional<int> _currentMoveFingerId;
};

} // namespace player
