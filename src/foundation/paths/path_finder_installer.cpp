/*
 * Binds PathFinderManager through a sub-container that also binds the Pathfinder from the
 * configured template, so no Pathfinder is bound in the outer container here.
 */
#include "foundation/paths/path_finder_installer.h"

#include "foundation/paths/path_finder_manager.h"
#include "foundation/routines/routines_runner.h"
#include "game/loading/levels_controller.h"

namespace foundation {

void PathFinderInstaller::InstallBindings(Container& container) {
    // The capture copies the template, so the lambda does not refer back to the installer.
    const auto bind = [original = _config.PathfinderTemplate()](Container& subContainer) {
        Bind(subContainer, original);
    };
    container.Bind<PathFinderManager>().AsInterfacesAndSelf().FromSubContainer(bind).Eager();
}

void PathFinderInstaller::Bind(Container& subContainer, const Template<Pathfinder>& pathfinderTemplate) {
    subContainer.Bind<PathFinderManager>().Eager();
    subContainer.Bind<Pathfinder>().FromTemplate(pathfinderTemplate);
}

} // namespace foundation
