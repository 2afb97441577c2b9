#pragma once

#include "game/levels/level_wait.h"
#include "prelude.h"

namespace enemies {
class Zombie;
class ZombieFactory;
class ZombieLibrary;
} // namespace enemies

namespace game {

class Checkpoint;
class ZombieSpawnArea;

/// Brings a checkpoint's reinforcements, one zombie a frame, up to a maximum. Subclasses decide when.
class ZombieSpawner : public Component {
public:
    Event<enemies::Zombie&> ZombieSpawned;

    void Construct(enemies::ZombieFactory& zombieFactory);
    void Validate() const override;

    int MaxZombieSpawn() const { return _maxZombieSpawn; }
    bool IsActive() const { return _isActive; }
    bool IsReachLimit() const { return _spawnedZombieCount >= _maxZombieSpawn; }

    void SetActive(bool isActive);
    /// Queues as many of them as the maximum allows; false when inactive or exhausted.
    bool TrySpawnZombies(int zombieCount);
    /// Asks the factory for one, whatever the maximum.
    void TrySpawnZombie();
    /// One batch.
    virtual void Spawn() = 0;

protected:
    virtual void Initialize() {}
    virtual void OnActive(bool) {}

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnDisable() override { StopAllRoutines(); }

    Routine ActivateRoutine();
    Routine TrySpawnZombiesRoutine();
    void OnSpawned(enemies::Zombie& zombie);

    Ref<enemies::ZombieLibrary> _zombieLibrary;
    int _maxZombieSpawn = 10;
    LevelWait _activationDelay = 0;

    Ref<Checkpoint> _checkpoint;
    Ref<ZombieSpawnArea> _zombieSpawnArea;
    Ref<enemies::ZombieFactory> _zombieFactory;
    RoutineHandle _queueRoutine;
    int _zombieToSpawn = 0;
    /// Requests passed to the factory, whether or not they have arrived.
    int _spawnedZombieCount = 0;
    bool _isActive = false;

    ENGINE_COMPONENT(ZombieSpawner, (Component), (_zombieLibrary, _maxZombieSpawn, _activationDelay))
};

} // namespace game
