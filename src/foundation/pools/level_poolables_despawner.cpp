#include "foundation/pools/level_poolables_despawner.h"

#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/poolable_object.h"
#include "game/loading/levels_controller.h"

namespace foundation {

void LevelPoolablesDespawner::Initialize() {
    _factory.Spawned.Add(this, &LevelPoolablesDespawner::OnSpawned);
    _levelsController.LevelUnloaded.Add(this, &LevelPoolablesDespawner::DespawnAllActiveObjects);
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
}

void LevelPoolablesDespawner::DespawnObject(GameObject& instance) {
    const auto listed = std::find(_activeObjects.begin(), _activeObjects.end(), &instance);
    if (listed == _activeObjects.end()) return;
    _activeObjects.erase(listed);
    if (IPoolableObject* poolable = instance.GetComponent<IPoolableObject>()) poolable->Disabled.RemoveAll(this);
    Pools::Despawn(instance);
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
