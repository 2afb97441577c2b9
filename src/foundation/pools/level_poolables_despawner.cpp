#include "foundation/pools/level_poolables_despawner.h"

#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/asset_pooled_item.h"
#include "foundation/pools/poolable_object.h"
#include "game/loading/levels_controller.h"

namespace foundation {

void LevelPoolablesDespawner::Initialize() {
    _factory.Spawned.Add(this, &LevelPoolablesDespawner::OnSpawned);
    _levelsController.LevelUnloaded.Add(this, &LevelPoolablesDespawner::OnLevelUnloaded);
}

void LevelPoolablesDespawner::Dispose() {
    _factory.Spawned.RemoveAll(this);
    _levelsController.LevelUnloaded.RemoveAll(this);
}

void LevelPoolablesDespawner::OnSpawned(GameObject& instance) {
    if (IPoolableObject* poolable = instance.GetComponent<IPoolableObject>()) {
        poolable->Disabled.RemoveAll(this);
        poolable->Disabled.Add(this, &LevelPoolablesDespawner::DespawnObject);
    }
    _activeObjects.emplace_back(instance);
    if (!instance.GetComponent<AssetPooledItem>()) return;
    if (const Ref<Pool> pool = Pools::FindByInstance(instance)) {
        const auto listed = std::ranges::find(_referencedPools, pool, [](const auto& entry) { return entry.first; });
        if (listed == _referencedPools.end()) {
            _referencedPools.emplace_back(pool, true);
        } else {
            listed->second = true;
        }
    }
}

void LevelPoolablesDespawner::DespawnObject(GameObject& instance) {
    const auto listed = std::find(_activeObjects.begin(), _activeObjects.end(), &instance);
    if (listed == _activeObjects.end()) return;
    _activeObjects.erase(listed);
    if (IPoolableObject* poolable = instance.GetComponent<IPoolableObject>()) poolable->Disabled.RemoveAll(this);
    Pools::Despawn(instance);
}

void LevelPoolablesDespawner::OnLevelUnloaded() {
    DespawnAllActiveObjects();
    ReleasePoolsUnusedByLevel();
}

// Each instance holds a load of its template, so a pool that keeps its instances keeps the zombie's models and
// textures too, on the graphics driver as well. Kept for good, every zombie type met would add up location after
// location. Those of the level just played stay for the next one, which mostly brings the same.
void LevelPoolablesDespawner::ReleasePoolsUnusedByLevel() {
    std::erase_if(_referencedPools, [](auto& entry) {
        auto& [pool, isUsed] = entry;
        if (!pool) return true;
        if (std::exchange(isUsed, false)) return false;
        pool->Clean();
        return true;
    });
}

void LevelPoolablesDespawner::DespawnAllActiveObjects() {
    while (!_activeObjects.empty()) {
        if (GameObject* instance = _activeObjects.back()) {
            DespawnObject(*instance);
        } else {
            _activeObjects.pop_back();
        }
    }
}

} // namespace foundation
