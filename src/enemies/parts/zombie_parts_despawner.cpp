/*
 * Keeps a list of active pieces and returns each to its pool once, either when the piece reports
 * itself disabled or when the level unloads.
 */
#include "enemies/parts/zombie_parts_despawner.h"

#include <algorithm>

#include "enemies/parts/destroyable.h"
#include "engine/scene/pools.h"
#include "game/loading/levels_controller.h"

namespace enemies {

ENGINE_REGISTER(ZombiePartsDeactivatorComponentInstaller)

void ZombiePartsDespawner::Initialize() {
    _levelsController.LevelUnloaded.Add(this, &ZombiePartsDespawner::OnLevelUnloaded);
}

void ZombiePartsDespawner::AddActiveObject(GameObject& object) {
    // An object already listed is not subscribed again.
    if (std::ranges::count(_activeObjects, &object, &Ref<GameObject>::Get) > 0) return;
    _activeObjects.emplace_back(object);
    if (IDestroyable* destroyable = object.GetComponent<IDestroyable>()) {
        destroyable->Disabled.Add(this, &ZombiePartsDespawner::DespawnObject);
    }
}

void ZombiePartsDespawner::OnLevelUnloaded() {
    // Objects destroyed elsewhere leave null references, which the loop below could not
    // dereference.
    std::erase(_activeObjects, nullptr);
    while (!_activeObjects.empty()) DespawnObject(*_activeObjects.back());
}

void ZombiePartsDespawner::DespawnObject(GameObject& object) {
    // A repeated call ends here; the erasure also shrinks the list that the unloading loop
    // empties.
    if (std::erase(_activeObjects, &object) == 0) return;
    // A pooled object may be added again, and would then be subscribed twice.
    if (IDestroyable* destroyable = object.GetComponent<IDestroyable>()) destroyable->Disabled.RemoveAll(this);
    Pools::Despawn(object);
}

void ZombiePartsDeactivatorComponentInstaller::InstallBindings(Container& container) {
    container.Bind<ZombiePartsDespawner>().AsInterfacesAndSelf().Eager();
}

} // namespace enemies
