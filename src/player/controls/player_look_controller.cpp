/*
 * Turns the touches of a single finger into rotation of the actor. The finger that goes down while
 * none is held becomes the steering one, its drags are passed on scaled by the sensitivity, and
 * lifting it or dying frees the place.
 */
#include "player/controls/player_look_controller.h"

#include "game/health/health.h"
#include "player/input/player_input.h"
#include "player/moving/actor_rotating.h"

namespace player {

PlayerLookController::PlayerLookController(ActorRotating& actorRotating, game::Health& health, PlayerInput& playerInput)
    : _actorRotating(actorRotating), _health(health), _playerInput(playerInput) {}

void PlayerLookController::Initialize() {
    _playerInput.TouchDowned.Add(this, &PlayerLookController::OnTouchDowned);
    _playerInput.TouchDragged.Add(this, &PlayerLookController::OnTouchDragged);
    _playerInput.TouchUpped.Add(this, &PlayerLookController::OnTouchUpped);
    _health.Died.Add(this, &PlayerLookController::OnDied);
}

void PlayerLookController::Dispose() {
    _playerInput.TouchDowned.RemoveAll(this);
    _playerInput.TouchDragged.RemoveAll(this);
    _playerInput.TouchUpped.RemoveAll(this);
    _health.Died.RemoveAll(this);
}

void PlayerLookController::OnTouchDowned(PlayerInputTouchData touch) {
    // With finger 0 held, finger 1 is ignored, and it doesn't take over when 0 is lifted: it has
    // to touch down again.
    if (_currentMoveFingerId) return;
    _currentMoveFingerId = touch.FingerId;
    _actorRotating.ResetLook();
}

void PlayerLookController::OnTouchDragged(PlayerInputDragData drag) {
    // An empty optional equals no id, so drags are also ignored while no finger steers.
    if (drag.FingerId == _currentMoveFingerId)
        _actorRotating.Look(drag.ScaledDeltaPosition * _playerInput.Sensitivity());
}

void PlayerLookController::OnTouchUpped(PlayerInputTouchData touch) {
    if (touch.FingerId != _currentMoveFingerId) return;
    _currentMoveFingerId.reset();
    _actorRotating.ResetLook();
}

void PlayerLookController::OnDied() {
    if (_currentMoveFingerId) {
        // The position is a filler, as OnTouchUpped reads just the finger's id.
        OnTouchUpped(CreateTouchData(*_currentMoveFingerId, Vector2(0)));
    } else {
        _actorRotating.ResetLook();
    }
}

} // namespace player
