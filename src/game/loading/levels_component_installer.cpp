/*
 * Puts together the services that number, save, load and clear levels, and passes the authored
 * settings to those that need them. Two nested installers receive their own configs.
 */
#include "game/loading/levels_component_installer.h"

#include "engine/render/light.h"
#include "engine/render/volume.h"
#include "foundation/pools/asset_poolable_factory.h"
#include "foundation/pools/level_poolables_despawner.h"
#include "game/levels/levels_system_saver_loader.h"
#include "game/loading/levels_controller.h"
#include "game/locations/locations_levels_system.h"
#include "game/tools/levels_system_dev_tool.h"

namespace game {

ENGINE_REGISTER(LevelsComponentInstaller)

void LevelsComponentInstaller::InstallBindings(Container& container) {
    // Eager, because the controller works by listening to LevelConfigChanged from Initialize on;
    // created later, it would miss a level announced before.
    container.Bind<LevelsController>().AsInterfacesAndSelf().Eager();
    container.Bind<foundation::AssetPoolableFactory>().Eager();
    container.Bind<foundation::LevelPoolablesDespawner>().AsInterfaces().Eager();
    // Bound by interface alone, since BaseLevelsSystem asks for ILevelsSystemSaverLoader and need
    // not know where the number is kept.
    container.Bind<LevelsSystemSaverLoader>().AsInterfaces().Eager();
    container.Bind<LevelsSystemDevTool>().AsInterfaces().Eager();
    container.Bind<LocationsLevelsSystem>().AsInterfacesAndSelf().With(_locationsConfigs).Eager();
    container.Install<LevelsLoadersInstaller>(_levelsLoadersConfig);
    container.Install<ui::LevelEnvironmentConfigApplierInstaller>(_levelEnvironmentConfigApplierConfig);
}

void LevelsComponentInstaller::Validate() const { Require(_locationsConfigs, "_locationsConfigs must be set"); }

} // namespace game
