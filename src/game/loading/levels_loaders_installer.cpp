/*
 * Binds the template and scene loaders, their builders and the preloader, all of them eagerly.
 */
#include "game/loading/levels_loaders_installer.h"

#include "game/loading/level_builder_by_templates.h"
#include "game/loading/levels_builder_by_scenes.h"
#include "game/loading/levels_loader_by_scenes.h"
#include "game/loading/levels_loader_by_templates.h"
#include "game/loading/levels_preloader_by_templates.h"

namespace game {

void LevelsLoadersInstaller::InstallBindings(Container& container) {
    container.Bind<LevelsLoaderByTemplates>().AsInterfacesAndSelf().Eager();
    container.Bind<LevelsPreloaderByTemplates>().AsInterfacesAndSelf().Eager();
    // The two builders are bound under their own type alone, while the loaders and the preloader
    // can also be found by interfaces such as IDisposable.
    container.Bind<LevelBuilderByTemplates>().With(_config.ViewsParentGroup).Eager();
    container.Bind<LevelsLoaderByScenes>().AsInterfacesAndSelf().Eager();
    container.Bind<LevelsBuilderByScenes>().Eager();
}

} // namespace game
