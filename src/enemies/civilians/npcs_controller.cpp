/*
 * Follows civilians from spawn to death or disabling, and raises AllNpcDied a configured delay
 * after a death empties the list. The factory's Spawned event adds a civilian, and both ways out
 * go through Remove. Unloading a level or disposing stops a pending announcement.
 */
#include "enemies/civilians/npcs_controller.h"

#include "enemies/civilians/npc.h"
#include "enemies/civilians/npc_factory.h"
#include "enemies/civilians/npc_library.h"
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/routines/routines_runner.h"
#include "game/loading/levels_controller.h"

namespace enemies {

void NpcsController::Initialize() {
    _factory.Spawned.Add(this, &NpcsController::OnSpawned);
    _levelsController.LevelUnloaded.Add(this, &NpcsController::OnLevelUnloaded);
}

void NpcsController::Dispose() {
    _factory.Spawned.RemoveAll(this);
    _levelsController.LevelUnloaded.RemoveAll(this);
    _raiseAllNpcDiedRoutine.Stop();
}

// Deaths in a level that is gone must not lose the one that follows it.
void NpcsController::OnLevelUnloaded() { _raiseAllNpcDiedRoutine.Stop(); }

void NpcsController::OnSpawned(NPC& npc) {
    _activeObjects.emplace_back(npc);
    // Health is reset before Died is subscribed to, so the reset cannot reach OnDied here.
    npc.ResetHealth();
    npc.Died.Add(this, &NpcsController::OnDied);
    npc.Disabled.Add(this, &NpcsController::OnDisabled);
}

void NpcsController::OnDied(NPC& npc) {
    Remove(npc);
    // A countdown already under way is not started a second time.
    if (_activeObjects.empty() && !_raiseAllNpcDiedRoutine) {
        _raiseAllNpcDiedRoutine = _routinesRunner.StartRoutine(RaiseAllNpcDiedRoutine());
    }
}

// A civilian that is merely disabled leaves the list without starting the countdown, since it was
// not killed.
void NpcsController::OnDisabled(GameObject& object) { Remove(*object.GetComponent<NPC>()); }

void NpcsController::Remove(NPC& npc) {
    // Dropping both subscriptions lets a pooled civilian spawn again without being heard twice,
    // and keeps the disabling that follows a death from reaching OnDisabled.
    npc.Died.RemoveAll(this);
    npc.Disabled.RemoveAll(this);
    std::erase(_activeObjects, &npc);
}

Routine NpcsController::RaiseAllNpcDiedRoutine() {
    co_await Seconds(_config._delayOnAllNpcDeadRaise);
    AllNpcDied();
}

void NpcsControllerInstaller::InstallBindings(Container& container) {
    container.BindInstance(_config._npcLibrary);
    container.Bind<NpcFactory>().Eager();
    container.Bind<NpcsController>().AsInterfacesAndSelf().With(_config._npcsControllerConfig).Eager();
}

} // namespace enemies
