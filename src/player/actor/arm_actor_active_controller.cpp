/*
 * Passes the game's active state on to the actor's parts.
 */
#include "player/actor/arm_actor_active_controller.h"

#include "game/flow/game_controller.h"

namespace player {

void ArmActorActiveController::Initialize() {
    _gameController.GameActiveChanged.Add(this, &ArmActorActiveController::SetActiveState);
    // The event tells only of later changes, so the current state is fetched once.
    SetActiveState(_gameController.IsGameActive());
}

void ArmActorActiveController::Dispose() { _gameController.GameActiveChanged.RemoveAll(this); }

void ArmActorActiveController::SetActiveState(bool isActive) {
    // Stored first, so that a listener calling IsActive sees the new state.
    _isActive = isActive;
    ActiveChanged(isActive);
}

} // namespace player
