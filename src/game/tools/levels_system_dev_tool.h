#pragma once

#include "devtools/panel/base_dev_tool.h"
#include "prelude.h"

namespace game {

class ILevelsSystem;

/// Buttons of the developer panel that step through the levels, without a loading screen.
class LevelsSystemDevTool final : public devtools::BaseDevTool {
public:
    LevelsSystemDevTool(ILevelsSystem& levelsSystem, devtools::DevToolController* panel)
        : BaseDevTool(panel, "GAME", "LEVELS"), _levelsSystem(levelsSystem) {}

private:
    void DrawGUI() override;
    void DrawStepButtons();

    ILevelsSystem& _levelsSystem;
};

} // namespace game
