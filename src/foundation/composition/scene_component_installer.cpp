/*
 * Binds a scene's helper components, each on a new object.
 */
#include "foundation/composition/scene_component_installer.h"

#include "engine/scene/main_thread_dispatcher.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "foundation/routines/routines_runner.h"

namespace foundation {

ENGINE_REGISTER(SceneComponentInstaller)

void SceneComponentInstaller::BindTools(Container& container) {
    container.Bind<SceneRoutinesRunner>().OnNewObject();
    // Eager, unlike the runner above: the relay and the dispatcher are made even if nothing asks
    // for them.
    container.Bind<LifecycleEventsHandler>().OnNewObject().Eager();
    container.Bind<MainThreadDispatcher>().OnNewObject().Eager();
}

} // namespace foundation
