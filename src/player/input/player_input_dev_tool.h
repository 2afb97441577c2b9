#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace player {

struct PlayerInputModel;

/// The developer panel's slider for the look sensitivity.
class PlayerInputDevTool final : public devtools::BaseDevTool {
public:
    PlayerInputDevTool(devtools::DevToolController* devToolController, PlayerInputModel& playerInputModel);

private:
    void DrawGUI() override;

    PlayerInputModel& _playerInputModel;
};

} // namespace player
