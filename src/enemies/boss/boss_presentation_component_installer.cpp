/*
 * Sets up the boss presentation in a container of its own and reports its active state to the
 * interface as a signal. The outer container binds just BossPresentationController, while the
 * configs, the activator and the view controller are bound inside.
 */
#include "enemies/boss/boss_presentation_component_installer.h"

#include "enemies/boss/boss_presentation_activator_controller.h"
#include "enemies/boss/boss_presentation_controller.h"
#include "engine/ui/flow/signals.h"
#include "game/flow/player_spawner.h"
#include "game/loading/levels_controller.h"

namespace enemies {

ENGINE_REGISTER(BossPresentationComponentInstaller)

void BossPresentationViewController::Initialize() {
    _bossPresentationController.ActiveStateChanged.Add(
        this, [](bool isActive) { Signals::Send("gameplay", "bosspresentation", isActive); });
}

void BossPresentationComponentInstaller::InstallBindings(Container& container) {
    // The lambda reads both configs through this, so the installer must still exist when the inner
    // container is built.
    const auto install = [this](Container& inner) {
        inner.Bind<BossPresentationController>().AsInterfacesAndSelf().Eager();
        inner.BindInstance(_config);
        inner.BindInstance(_movementConfig);
        inner.Bind<BossPresentationViewController>().AsInterfaces().Eager();
        inner.Bind<BossPresentationActivatorController>().AsInterfacesAndSelf().Eager();
    };
    container.Bind<BossPresentationController>().FromSubContainer(install).Eager();
}

} // namespace enemies
