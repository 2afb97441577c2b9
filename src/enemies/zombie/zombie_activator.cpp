/*
 * Derives a zombie's active flag from two switches, its checkpoint and the game. A change of
 * either one looks at the other too, and the subscription moves along whenever the zombie gets
 * another checkpoint.
 */
#include "enemies/zombie/zombie_activator.h"

#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/flow/game_controller.h"

namespace enemies {

void ZombieActivator::Initialize() {
    _zombie.CheckpointSet.Add(this, &ZombieActivator::OnCheckpointSet);
    _zombie.Died.Add(this, &ZombieActivator::OnZombieDied);
    _zombie.Disabled.Add(this, &ZombieActivator::OnZombieDisabled);
    _gameController.GameActiveChanged.Add(this, &ZombieActivator::OnGameActiveChanged);
    // Catches up with a checkpoint set before this object subscribed.
    OnCheckpointSet(_zombie, _zombie.Checkpoint());
}

void ZombieActivator::OnCheckpointSet(Zombie&, game::Checkpoint* checkpoint) {
    // Without this, the old checkpoint would go on switching the zombie.
    if (_currentCheckpoint) _currentCheckpoint->ActiveStateChanged.RemoveAll(this);
    _currentCheckpoint = checkpoint;
    if (!checkpoint) return;
    checkpoint->ActiveStateChanged.Add(this, &ZombieActivator::ActiveStateChanged);
    // Only switches on: with an inactive checkpoint, or none, the zombie keeps its present flag.
    if (checkpoint->IsActive()) ActiveStateChanged(true);
}

void ZombieActivator::ActiveStateChanged(bool isActive) {
    _zombie.SetActive(isActive && _gameController.IsGameActive());
}

void ZombieActivator::OnGameActiveChanged(bool isActive) {
    if (!isActive) return _zombie.SetActive(false);
    if (_currentCheckpoint) _zombie.SetActive(_currentCheckpoint->IsActive());
}

void ZombieActivator::OnZombieDisabled() { _zombie.SetActive(false); }

} // namespace enemies
