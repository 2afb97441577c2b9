#pragma once

#include "prelude.h"

namespace game {
class Checkpoint;
class GameController;
} // namespace game

namespace enemies {

class Zombie;

/// Keeps a zombie active while both its checkpoint and the game are.
class ZombieActivator final : public Object, public IInitializable {
public:
    ZombieActivator(game::GameController& gameController, Zombie& zombie)
        : _gameController(gameController), _zombie(zombie) {}

    void Initialize() override;

private:
    void OnCheckpointSet(Zombie& zombie, game::Checkpoint* checkpoint);
    void ActiveStateChanged(bool isActive);
    void OnGameActiveChanged(bool isActive);
    void OnZombieDied() { OnCheckpointSet(_zombie, nullptr); }
    void OnZombieDisabled();

    game::GameController& _gameController;
    Zombie& _zombie;
    Ref<game::Checkpoint> _currentCheckpoint;
};

} // namespace enemies
