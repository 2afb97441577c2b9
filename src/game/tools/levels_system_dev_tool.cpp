/*
 * Draws the panel's level buttons; a step changes the level number first and loads afterwards,
 * because LoadCurrent takes no argument and goes by the number that the levels system holds.
 */
#include "game/tools/levels_system_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "game/levels/levels_system.h"

namespace game {

void LevelsSystemDevTool::DrawGUI() {
    DrawStepButtons();
    if (Gui::Button("LoadCurrent")) _levelsSystem.LoadCurrent();
}

void LevelsSystemDevTool::DrawStepButtons() {
    const Gui::Row row;
    if (Gui::Button("Next")) {
        _levelsSystem.IncrementLevelNumber();
        _levelsSystem.LoadCurrent();
    }
    if (Gui::Button("Previous")) {
        _levelsSystem.DecrementLevelNumber();
        _levelsSystem.LoadCurrent();
    }
}

} // namespace game
