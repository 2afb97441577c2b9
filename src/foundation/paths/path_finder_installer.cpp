#include "foundation/paths/path_finder_installer.h"

#include "foundation/paths/path_finder_manager.h"
#include "foundation/routines/routines_runner.h"
#include "game/loading/levels_controller.h"

namespace foundation {

void PathFinderInstaller::InstallBindings(Container& container) {
    const auto bind = [original = _config._pathfinderTemplate](Container& subContainer) {
        subContainer.Bind<PathFinderManager>().Eager();
        subContainer.Bind<Pathfinder>().FromTemplate(original);
    };
    container.Bind<PathFinderManager>().AsInterfacesAndSelf().FromSubContainer(bind).Eager();
}

} // namespace foundation
