#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace devtools {

/// Starts the game over, or only its active scene.
class AppScenesDevTool final : public BaseDevTool {
public:
    explicit AppScenesDevTool(DevToolController& controller) : BaseDevTool(&controller, "APP", "SCENES") {}

private:
    void DrawGUI() override;
};

} // namespace devtools
