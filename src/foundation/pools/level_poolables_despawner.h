#pragma once

#include "engine/scene/pools.h"
#include "prelude.h"

namespace game {
class LevelsController;
}

namespace foundation {

class AssetPoolableFactory;

/// Gives back what the factory spawned by reference, when it switches itself off or its level unloads. The zombies
/// and civilians that a level brought leave memory with the level after it, unless that level spawned them too.
class LevelPoolablesDespawner final : public Object, public IInitializable, public IDisposable {
public:
    LevelPoolablesDespawner(AssetPoolableFactory& factory, game::LevelsController& levelsController)
        : _factory(factory), _levelsController(levelsController) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnSpawned(GameObject& instance);
    void DespawnObject(GameObject& instance);
    void DespawnAllActiveObjects();
    void OnLevelUnloaded();
    void ReleasePoolsUnusedByLevel();

    AssetPoolableFactory& _factory;
    game::LevelsController& _levelsController;
    /// An instance that other code gave back stays listed, and is listed again when it is reused.
    std::vector<Ref<GameObject>> _activeObjects;
    /// The pools that the factory spawned from by reference, each with whether the level being played spawned from it.
    std::vector<std::pair<Ref<Pool>, bool>> _referencedPools;
};

} // namespace foundation
