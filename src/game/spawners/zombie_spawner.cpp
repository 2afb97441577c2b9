#include "game/spawners/zombie_spawner.h"

#include "enemies/movement/zombie_follower.h"
#include "enemies/spawning/zombie_factory.h"
#include "enemies/spawning/zombie_library.h"
#include "enemies/zombie/zombie.h"
#include "game/checkpoints/checkpoint.h"
#include "game/spawners/zombie_delivery.h"
#include "game/spawners/zombie_spawn_area.h"

namespace game {

void ZombieSpawner::Construct(enemies::ZombieFactory& zombieFactory) { _zombieFactory = zombieFactory; }

void ZombieSpawner::Validate() const {
    Require(GetComponentInParent<Checkpoint>(), "a spawner belongs under a checkpoint");
    Require(GetComponent<ZombieSpawnArea>(), "a spawner needs a ZombieSpawnArea beside it");
    Require(_maxZombieSpawn >= 0, "_maxZombieSpawn must not be negative");
    Require(_zombieLibrary && !_zombieLibrary->Templates().empty(), "_zombieLibrary must hold a zombie");
    for (const auto& entry : _zombieLibrary->Templates()) ValidateLevelZombie(entry.Config);
}

void ZombieSpawner::SetActive(bool isActive) {
    if (isActive) {
        StartRoutine(ActivateRoutine());
        return;
    }
    _isActive = false;
    OnActive(false);
    StopAllRoutines();
}

bool ZombieSpawner::TrySpawnZombies(int zombieCount) {
    if (!_isActive || IsReachLimit()) return false;
    _zombieToSpawn = std::min(_zombieToSpawn + zombieCount, _maxZombieSpawn - _spawnedZombieCount);
    // One spawning routine at a time, started whenever none runs rather than whenever the queue was empty: a routine in
    // its last frame would otherwise run beside a new one, and a queue left by a switch-off would never be spawned.
    if (!_queueRoutine) _queueRoutine = StartRoutine(TrySpawnZombiesRoutine());
    return true;
}

void ZombieSpawner::OnCreate() {
    _checkpoint = GetComponentInParent<Checkpoint>();
    _zombieSpawnArea = GetComponent<ZombieSpawnArea>();
}

Routine ZombieSpawner::ActivateRoutine() {
    co_await Seconds(_activationDelay);
    _isActive = _checkpoint->IsActive();
    OnActive(_isActive);
}

Routine ZombieSpawner::TrySpawnZombiesRoutine() {
    while (_zombieToSpawn > 0) {
        TrySpawnZombie();
        --_zombieToSpawn;
        ++_spawnedZombieCount;
        co_await NextFrame();
    }
}

void ZombieSpawner::TrySpawnZombie() {
    if (!_isActive) return;
    const enemies::ZombieConfig* config = _zombieLibrary->RandomConfig();
    _zombieFactory->InstantiateFromConfig(config, _zombieSpawnArea->GetRandomPoint(), GetTransform().Rotation(),
                                          ZombieDelivery(*this, {this, &ZombieSpawner::OnSpawned}));
}

void ZombieSpawner::OnSpawned(enemies::Zombie& zombie) {
    zombie.ZombieFollower().AddPoints(_zombieSpawnArea->FollowPoints());
    // The factory may answer after the checkpoint was switched off: such a zombie waits, as a placed one does.
    if (_isActive) zombie.SetActive(true);
    zombie.SetCheckpoint(_checkpoint);
    ZombieSpawned(zombie);
}

} // namespace game
