#pragma once

#include "game/spawners/zombie_spawner.h"

namespace game {

/// Spawns a batch when it is activated, and another after every interval.
class ZombieTimeSpawner final : public ZombieSpawner {
public:
    enum class SpawnAmountType { Exact, RandomBetween };
    ENGINE_NESTED_ENUM(SpawnAmountType, Exact, RandomBetween)

    void Validate() const override;

    void Spawn() override { TrySpawnZombies(_currentSpawnZombiesCount); }

private:
    void Initialize() override;
    void OnActive(bool isActive) override;
    Routine SpawnRoutine();

    LevelWait _spawnInterval = 5;
    SpawnAmountType _spawnCount = SpawnAmountType::Exact;
    int _spawnZombieCount = 1;
    /// The upper end is excluded. The size is drawn once, for all batches.
    Vector2Int _randomZombieCountRange{1, 5};

    int _currentSpawnZombiesCount = 0;
    RoutineHandle _spawnZombiesRoutine;

    ENGINE_COMPONENT(ZombieTimeSpawner, (ZombieSpawner),
                     (_spawnInterval, _spawnCount, _spawnZombieCount, _randomZombieCountRange))
};

} // namespace game
