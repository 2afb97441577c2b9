/*
 * Feeds batches of one fixed size to the base class's queue until that refuses. Initialize must
 * settle the size before activation, as it is 0 until then.
 */
#include "game/spawners/zombie_time_spawner.h"

#include "enemies/spawning/zombie_library.h"
#include "engine/core/random.h"

namespace game {

ENGINE_REGISTER(ZombieTimeSpawner)

void ZombieTimeSpawner::Validate() const {
    ZombieSpawner::Validate();
    // The range may be given either way round, so its smaller end is checked: {0, 5} is refused,
    // since it could draw 0.
    const int smallestBatch = _spawnCount == SpawnAmountType::Exact
                                  ? _spawnZombieCount
                                  : std::min(_randomZombieCountRange.x, _randomZombieCountRange.y);
    Require(smallestBatch >= 1, "with a batch of no zombies the wave never ends");
}

void ZombieTimeSpawner::Initialize() {
    _currentSpawnZombiesCount = _spawnCount == SpawnAmountType::Exact
                                    ? _spawnZombieCount
                                    : Random::Range(_randomZombieCountRange.x, _randomZombieCountRange.y);
}

void ZombieTimeSpawner::OnActive(bool isActive) {
    // Stopped first, so that a repeated activation restarts the wave instead of running two side
    // by side.
    _spawnZombiesRoutine.Stop();
    if (isActive) _spawnZombiesRoutine = StartRoutine(SpawnRoutine());
}

// With a maximum of 10 and batches of 4, each spawned before the next, the calls queue 4, 4 and 2,
// and the fourth returns false and ends the loop.
Routine ZombieTimeSpawner::SpawnRoutine() {
    while (TrySpawnZombies(_currentSpawnZombiesCount)) co_await Seconds(_spawnInterval);
}

} // namespace game
