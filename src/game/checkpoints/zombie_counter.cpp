/*
 * Adds up the wave from the spawners and places under the root, then lowers the number by one for
 * each watched death. Every zombie passes through OnEnemySpawned, whether it stood there at the
 * start or came later, and its Died event leads to OnEnemyDied. Spawning leaves the count alone,
 * because Initialize has already included it.
 */
#include "game/checkpoints/zombie_counter.h"

#include "enemies/zombie/zombie.h"
#include "game/spawners/zombie_place.h"
#include "game/spawners/zombie_spawner.h"

namespace game {

void ZombieCounter::Initialize() {
    int total = 0;
    for (ZombieSpawner* spawner : _root.GetObject().GetComponentsInChildren<ZombieSpawner>()) {
        _spawners.emplace_back(spawner);
        spawner->ZombieSpawned.Add(this, &ZombieCounter::OnEnemySpawned);
        total += spawner->MaxZombieSpawn();
    }
    for (ZombiePlace* place : _root.GetObject().GetComponentsInChildren<ZombiePlace>()) {
        _zombiePlaces.emplace_back(place);
        place->Spawned.Add(this, &ZombieCounter::OnEnemySpawned);
        if (enemies::Zombie* zombie = place->GetZombie()) OnEnemySpawned(*zombie);
        // Two spawners with maximums of 5 and 3 and one filled place make 9; an empty place adds
        // nothing.
        if (!place->IsEmpty()) ++total;
    }
    ChangeLeftCount(total);
}

// The survivors go back to their pool, and will die in other levels.
void ZombieCounter::Dispose() {
    // The list is emptied before the loop, and entries whose object has gone are skipped.
    for (ZombieSpawner* spawner : std::exchange(_spawners, {})) {
        if (spawner) spawner->ZombieSpawned.Remove(this, &ZombieCounter::OnEnemySpawned);
    }
    for (ZombiePlace* place : std::exchange(_zombiePlaces, {})) {
        if (place) place->Spawned.Remove(this, &ZombieCounter::OnEnemySpawned);
    }
    for (enemies::Zombie* zombie : std::exchange(_watchedZombies, {})) {
        if (zombie) zombie->Died.RemoveAll(this);
    }
}

void ZombieCounter::SetActive(bool isActive) {
    _isActive = isActive;
    if (isActive) LeftCountChanged(_leftZombies);
}

void ZombieCounter::ChangeLeftCount(int count) {
    _leftZombies = count;
    if (_isActive) LeftCountChanged(count);
}

void ZombieCounter::OnEnemySpawned(enemies::Zombie& zombie) {
    // A zombie already watched is not subscribed again, or its one death would lower the count
    // twice. ZombieAdded is still raised for it.
    if (std::ranges::count(_watchedZombies, &zombie, &Ref<enemies::Zombie>::Get) == 0) {
        _watchedZombies.emplace_back(zombie);
        zombie.Died.Add(this, &ZombieCounter::OnEnemyDied);
    }
    ZombieAdded(zombie);
}

void ZombieCounter::OnEnemyDied(enemies::Zombie& zombie) {
    zombie.Died.RemoveAll(this);
    std::erase(_watchedZombies, &zombie);
    ZombieRemoved(zombie);
    ChangeLeftCount(_leftZombies - 1);
}

} // namespace game
