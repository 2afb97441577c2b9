/*
 * Wires up the player's input across two containers. PlayerInput and its view are made in a
 * sub-container, and only PlayerInput is bound in the outer one as well. The sensitivity model and
 * its developer slider are bound outside.
 */
#include "player/input/player_input_component_installer.h"

#include "devtools/panel/dev_tool_controller.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "player/input/player_input.h"
#include "player/input/player_input_dev_tool.h"
#include "player/input/player_input_model.h"
#include "player/input/ui_player_input_view.h"

namespace player {

ENGINE_REGISTER(PlayerInputComponentInstaller)

void PlayerInputComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PlayerInput>().FromSubContainer([this](Container& subContainer) { Bind(subContainer); }).Eager();
    // Bound in the outer container, where both the developer slider and PlayerInput inside the
    // sub-container can reach it.
    container.Bind<PlayerInputModel>().With(_playerInputConfig);
    container.Bind<PlayerInputDevTool>().AsInterfaces().Eager();
}

void PlayerInputComponentInstaller::Validate() const {
    Require(_viewTemplate && _playerInputConfig, "_viewTemplate and _playerInputConfig are needed");
    Require(!_viewsParentGroup.empty(), "_viewsParentGroup must name the canvas of the view");
}

void PlayerInputComponentInstaller::Bind(Container& subContainer) const {
    // The interfaces are bound too, since Initialize and Dispose are called through them; without
    // that PlayerInput would never listen to its view.
    subContainer.Bind<PlayerInput>().AsInterfacesAndSelf().Eager();
    subContainer.Bind<UIPlayerInputView>().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
}

} // namespace player
