#pragma once

#include "prelude.h"

namespace game {
class LevelsController;
}

namespace foundation {

class AssetPoolableFactory;

/// Gives back what the factory spawned by reference, when it switches itself off or its level unloads.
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

    AssetPoolableFactory& _factory;
    game::LevelsController& _levelsController;
    /// An instance that other code gave back stays listed, and is listed again when it is reused.
    std::vector<Ref<GameObject>> _activeObjects;
};

} // namespace foundation
