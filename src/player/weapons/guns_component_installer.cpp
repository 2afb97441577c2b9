/*
 * Registers the gun config instance, the upgrades and the remote configs with the container.
 */
#include "player/weapons/guns_component_installer.h"

#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/configs/guns_config.h"
#include "player/weapons/configs/weapons_remote_configs.h"

namespace player {

ENGINE_REGISTER(GunsComponentInstaller)

void GunsComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_config);
    // The condition limits this binding to GunsUpgradesController; other classes cannot get the
    // data through it.
    container.Bind<GunsUpgradesData>().WhenInjectedInto<GunsUpgradesController>();
    container.Bind<GunsUpgradesController>().Eager();
    container.Bind<WeaponsRemoteConfigs>().Eager();
}

} // namespace player
