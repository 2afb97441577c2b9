/*
 * Draws a slider that writes straight into the shared model, so a new value holds from the next
 * read of the sensitivity and the config asset stays as it was.
 */
#include "player/input/player_input_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "player/input/player_input_model.h"

namespace player {

PlayerInputDevTool::PlayerInputDevTool(devtools::DevToolController* devToolController,
                                       PlayerInputModel& playerInputModel)
    : BaseDevTool(devToolController, "GAME", "PLAYER INPUT"), _playerInputModel(playerInputModel) {}

void PlayerInputDevTool::DrawGUI() {
    float& sensitivity = _playerInputModel.Sensitivity;
    Gui::Label(fmt::format("Sensitivity: {:.2f}", sensitivity));
    // The slider can go down to 0, a value that the config's validation refuses as a default.
    sensitivity = Gui::Slider(sensitivity, PlayerInputConfig::MinSensitivity, PlayerInputConfig::MaxSensitivity);
}

} // namespace player
