/*
 * Binds the tutorial's overlay, its configuration and the systems that run it into one container.
 * The systems find each other through constructor parameters: TutorialSystem takes the bound
 * configuration, TutorialStepSystem takes TutorialSystem and TutorialUIFlowSystem, and
 * TutorialLogger takes the two systems whose events it follows.
 */
#include "meta/tutorial/tutorial_component_installer.h"

#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_logger.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial/tutorial_ui_flow_system.h"
#include "meta/tutorial_views/ui_tutorial_step_system.h"
#include "meta/tutorial_views/ui_tutorial_view.h"

namespace meta {

ENGINE_REGISTER(TutorialComponentInstaller)

void TutorialComponentInstaller::InstallBindings(Container& container) {
    container.Bind<UITutorialView>().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
    container.BindInstance(_config);
    container.Bind<TutorialUIFlowSystem>().AsInterfacesAndSelf().Eager();
    container.Bind<TutorialSystem>().Eager();
    container.Bind<UITutorialStepSystem>().AsInterfacesAndSelf().Eager();
    container.Bind<TutorialHighlightSystem>().Eager();
    // Bound under its own type as well as its interfaces, since TutorialLogger and
    // TutorialClickBlocker ask for the concrete class.
    container.Bind<TutorialStepSystem>().AsInterfacesAndSelf().Eager();
    container.Bind<TutorialLogger>().AsInterfaces().Eager();
}

} // namespace meta
