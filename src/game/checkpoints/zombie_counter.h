#pragma once

#include "prelude.h"

namespace enemies {
class Zombie;
}

namespace game {

class ZombiePlace;
class ZombieSpawner;

/// Counts a checkpoint's whole wave in advance, and counts it down as the zombies die.
class ZombieCounter final : public Object, public IInitializable, public IDisposable {
public:
    /// Only while the counter is active.
    Event<int> LeftCountChanged;
    Event<enemies::Zombie&> ZombieAdded;
    /// Before the count drops.
    Event<enemies::Zombie&> ZombieRemoved;

    explicit ZombieCounter(Transform& root) : _root(root) {}

    void Initialize() override;
    void Dispose() override;

    int LeftZombies() const { return _leftZombies; }
    bool IsActive() const { return _isActive; }
    /// Raises nothing.
    void SetIsActive(bool isActive) { _isActive = isActive; }
    /// Switching on announces the count, which lets a wave that is already dead complete.
    void SetActive(bool isActive);
    void ChangeLeftCount(int count);

private:
    void OnEnemySpawned(enemies::Zombie& zombie);
    void OnEnemyDied(enemies::Zombie& zombie);

    Transform& _root;
    std::vector<Ref<ZombieSpawner>> _spawners;
    std::vector<Ref<ZombiePlace>> _zombiePlaces;
    std::vector<Ref<enemies::Zombie>> _watchedZombies;
    int _leftZombies = 0;
    bool _isActive = false;
};

} // namespace game
