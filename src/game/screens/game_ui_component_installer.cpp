/*
 * Binds the UI config and creates the main loop's screens from their templates under a common
 * parent group. Validate covers what the bindings rely on, and also checks the flow graph when
 * there is one.
 */
#include "game/screens/game_ui_component_installer.h"

#include "engine/ui/flow/flow_controller.h"
#include "game/screens/flow_graph_rules.h"
#include "game/screens/game_ui_config.h"
#include "ui/menu/ui_game_menu.h"
#include "ui/menu/ui_level_loading_view.h"
#include "ui/results/ui_level_lose_view.h"
#include "ui/results/ui_level_win_view.h"

namespace game {

ENGINE_REGISTER(GameUIComponentInstaller)

template <class View>
void GameUIComponentInstaller::BindTemplate(Container& container, const Template<View>& original) const {
    // Each view can be requested by its own type or by its interfaces, and is created without
    // waiting for a request.
    container.Bind<View>().AsInterfacesAndSelf().FromTemplate(original, _viewsParentGroup).Eager();
}

void GameUIComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_config);
    BindTemplate(container, _gameMenuTemplate);
    BindTemplate(container, _levelLoadingViewTemplate);
    BindTemplate(container, _winViewTemplate);
    BindTemplate(container, _loseViewTemplate);
}

void GameUIComponentInstaller::Validate() const {
    Require(_config, "_config must be set");
    Require(_gameMenuTemplate && _levelLoadingViewTemplate && _winViewTemplate && _loseViewTemplate,
            "all four screens need their templates");
    // The flow controller is looked for among the children; without one the graph check is skipped
    // and validation still passes.
    if (const FlowController* flow = GetComponentInChildren<FlowController>()) ValidateMainLoopFlow(flow->Graph());
}

} // namespace game
