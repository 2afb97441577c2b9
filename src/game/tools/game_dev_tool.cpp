/*
 * Draws two buttons in one row that end the level through the finisher, and greys them out while
 * no game is active.
 */
#include "game/tools/game_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"

namespace game {

GameDevTool::GameDevTool(devtools::DevToolController* panel, GameController& gameController,
                         GameLevelFinisherController& levelFinisher)
    : BaseDevTool(panel, "GAME", "LEVEL FINISH"),
      _gameController(gameController),
      _gameLevelFinisherController(levelFinisher) {}

void GameDevTool::DrawGUI() {
    const Gui::Row row;
    // Row and Disabled are named locals because they must last until both buttons are drawn; a
    // temporary would end at its own semicolon.
    const Gui::Disabled disabled(!_gameController.IsGameActive());
    if (Gui::Button("Win")) _gameLevelFinisherController.StopWithWin();
    if (Gui::Button("Lose")) _gameLevelFinisherController.StopWithLose();
}

} // namespace game
