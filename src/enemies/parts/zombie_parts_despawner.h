#pragma once

#include "prelude.h"

namespace game {
class LevelsController;
} // namespace game

namespace enemies {

/// Gives a piece back to its pool when it switches itself off, and all pieces when the level unloads.
class ZombiePartsDespawner final : public Object, public IInitializable {
public:
    explicit ZombiePartsDespawner(game::LevelsController& levelsController) : _levelsController(levelsController) {}

    void Initialize() override;

    void AddActiveObject(GameObject& object);

private:
    void OnLevelUnloaded();
    void DespawnObject(GameObject& object);

    game::LevelsController& _levelsController;
    std::vector<Ref<GameObject>> _activeObjects;
};

class ZombiePartsDeactivatorComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(ZombiePartsDeactivatorComponentInstaller, (ComponentInstaller), ())
};

} // namespace enemies
