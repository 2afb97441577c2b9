#pragma once

#include "devtools/panel/base_dev_tool.h"
#include "prelude.h"

namespace game {

class GameController;
class GameLevelFinisherController;

/// Buttons of the developer panel that win or lose the run.
class GameDevTool final : public devtools::BaseDevTool {
public:
    GameDevTool(devtools::DevToolController* panel, GameController& gameController,
                GameLevelFinisherController& levelFinisher);

private:
    void DrawGUI() override;

    GameController& _gameController;
    GameLevelFinisherController& _gameLevelFinisherController;
};

} // namespace game
