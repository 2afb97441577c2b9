/*
 * Fills the project's container with what the whole run shares: the configuration, the project
 * controller, the tools and the event system. InstallBindings is the entry, and hands groups of
 * bindings to the other methods, which in turn run the installers of vibrations, remote
 * configuration and A/B testing.
 */
#include "foundation/composition/project_component_installer.h"

#include "analytics/ab_testing/ab_testing_installer.h"
#include "engine/ui/pointer/event_system.h"
#include "foundation/assets/sprite_atlases_loader.h"
#include "foundation/composition/project_config.h"
#include "foundation/composition/project_controller.h"
#include "foundation/haptics/haptics_vibrations_wrapper.h"
#include "foundation/haptics/vibrations_controller.h"
#include "foundation/routines/routines_runner.h"
#include "foundation/time/global_time_scale_manager.h"
#include "services/remote_configs/remote_configs_dev_tool.h"
#include "services/remote_configs/remote_configs_installer.h"

namespace foundation {

ENGINE_REGISTER(ProjectComponentInstaller)
ENGINE_REGISTER(DebugToolComponentInstaller)

void ProjectComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_config);
    // Bound by its interfaces only, so other classes cannot ask for it by its own type.
    container.Bind<ProjectController>().AsInterfaces().Eager();
    BindTools(container);
    BindTemplates(container);
}

void ProjectComponentInstaller::BindTools(Container& container) const {
    container.Bind<ProjectRoutinesRunner>().OnNewObject();
    // Eager, because it works by listening and not by being asked for: until its Initialize
    // subscribes, it answers none of the engine's atlas requests.
    container.Bind<SpriteAtlasesLoader>().AsInterfacesAndSelf().Eager();
    container.Bind<GlobalTimeScaleManager>();
    BindVibrations(container);
    BindRemoteConfig(container);
    BindABTesting(container);
}

void ProjectComponentInstaller::BindVibrations(Container& container) const {
    // This installer is given its configuration from the component's field; the haptics one takes
    // no arguments.
    container.Install<VibrationsInstaller>(_vibrationsConfig);
    container.Install<HapticsVibrationsInstaller>();
}

void ProjectComponentInstaller::BindRemoteConfig(Container& container) const {
    container.Install<services::RemoteConfigsDevToolInstaller>();
    container.Install<services::RemoteConfigsInstaller>(_remoteConfig);
}

void ProjectComponentInstaller::BindABTesting(Container& container) {
    container.Install<analytics::ABTestingInstaller>();
}

/// One interface event system for the whole run.
void ProjectComponentInstaller::BindTemplates(Container& container) const {
    // Made from the template held by this component, and eager so that it does not wait for a
    // class that needs it.
    container.Bind<EventSystem>().FromTemplate(_eventSystem).Eager();
}

} // namespace foundation
