/*
 * Declares the tracker of living civilians and the installer that binds it together with the
 * factory and the template library. The tracker learns of civilians through the factory's event
 * rather than by creating them, so it must be initialized before the first spawn to count it.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class LevelsController;
} // namespace game

namespace enemies {

class NPC;
class NpcFactory;
class NpcLibrary;

/// Counts the living civilians and tells when the last of them has been killed.
class NpcsController final : public Object, public IInitializable, public IDisposable {
public:
    struct Config {
        // Seconds between the last death and AllNpcDied; with 2, a last kill at second 10 is
        // announced at about second 12.
        float _delayOnAllNpcDeadRaise = 0;

        ENGINE_RECORD(Config, (_delayOnAllNpcDeadRaise))
    };

    // Raised after deaths only, not when the list empties because civilians were disabled.
    Event<> AllNpcDied;

    NpcsController(NpcFactory& factory, const Config& config, foundation::SceneRoutinesRunner& routinesRunner,
                   game::LevelsController& levelsController)
        : _factory(factory), _config(config), _routinesRunner(routinesRunner), _levelsController(levelsController) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnSpawned(NPC& npc);
    void OnDied(NPC& npc);
    void OnDisabled(GameObject& object);
    void OnLevelUnloaded();
    void Remove(NPC& npc);
    Routine RaiseAllNpcDiedRoutine();

    NpcFactory& _factory;
    Config _config;
    foundation::SceneRoutinesRunner& _routinesRunner;
    game::LevelsController& _levelsController;
    // Civilians that have spawned and have neither died nor been disabled since.
    std::vector<Ref<NPC>> _activeObjects;
    // Kept so that the wait can be stopped when the level unloads or the controller is disposed.
    RoutineHandle _raiseAllNpcDiedRoutine;
};

/// Binds the civilians' services of the game scene.
class NpcsControllerInstaller final : public Installer {
public:
    struct Config {
        Ref<NpcLibrary> _npcLibrary;
        NpcsController::Config _npcsControllerConfig;

        ENGINE_RECORD(Config, (_npcLibrary, _npcsControllerConfig))
    };

    explicit NpcsControllerInstaller(const Config& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    Config _config;
};

} // namespace enemies
