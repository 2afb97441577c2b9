#include "game/flow/game_component_installer.h"

#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/flow/game_level_loader_controller.h"
#include "game/flow/game_level_starter_controller.h"
#include "game/flow/game_pause_controller.h"
#include "game/flow/later_segments_activator.h"
#include "game/popups/game_pop_ups_config.h"
#include "game/popups/game_pop_ups_controller.h"
#include "game/record/game_level_analytics_controller.h"
#include "game/record/unpaid_level_reward.h"
#include "game/screens/game_ui_signals_listener.h"
#include "game/screens/game_ui_signals_sender.h"
#include "game/tools/game_dev_tool.h"
#include "game/tools/game_info_dev_tool.h"

namespace game {

ENGINE_REGISTER(GameComponentInstaller)

void GameComponentInstaller::InstallBindings(Container& container) {
    container.Bind<GameController>().AsInterfacesAndSelf().Eager();
    container.Bind<GameUISignalsSender>().AsInterfacesAndSelf().Eager();
    container.Bind<GameUISignalsListener>().AsInterfacesAndSelf().Eager();
    container.Bind<GameLevelDataController>().AsInterfacesAndSelf().Eager();
    container.Bind<GamePrefsController>().AsInterfacesAndSelf().Eager();
    container.Bind<GameLevelAnalyticsController>().Eager();
    // Owes a win's reward from the frame that raises the level number, so that a kill before the win screen pays it
    // cannot lose it; a launch pays what an earlier one still owed.
    container.Bind<UnpaidLevelReward>().AsInterfacesAndSelf().Eager();
    container.Bind<GameLevelLoaderController>().AsInterfacesAndSelf().Eager();
    container.Bind<GameLevelStarterController>().AsInterfaces().Eager();
    // The levels leave it to the game to activate a segment after the first; without this its wave would never wake.
    container.Bind<LaterSegmentsActivator>().AsInterfaces().Eager();
    container.Bind<GameLevelFinisherController>().AsInterfacesAndSelf().Eager();
    container.Bind<GamePauseController>().AsInterfacesAndSelf().Eager();
    container.Bind<GamePopUpsController>().AsInterfaces().With(_gamePopUpsConfig).Eager();
    container.Bind<GameDevTool>().AsInterfaces().Eager();
    container.Bind<GameInfoDevTool>().AsInterfaces().Eager();
}

void GameComponentInstaller::Validate() const { Require(_gamePopUpsConfig, "_gamePopUpsConfig must be set"); }

} // namespace game
