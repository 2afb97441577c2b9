/*
 * Binds the checkpoint, its completion controller and its zombie counter in one container, which
 * supplies the counter that the controller's constructor asks for.
 */
#include "game/checkpoints/checkpoint_component_installer.h"

#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"

namespace game {

ENGINE_REGISTER(CheckpointComponentInstaller)

void CheckpointComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_view);
    container.Bind<CheckpointCompleteController>().AsInterfacesAndSelf().With(_completeCheckpointConfig).Eager();
    container.Bind<ZombieCounter>().AsInterfacesAndSelf().With(_view->Root()).Eager();
}

// InstallBindings dereferences _view to reach the root for the counter.
void CheckpointComponentInstaller::Validate() const { Require(_view, "_view must be set"); }

} // namespace game
