#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace devtools {

/// Wipes what the game has stored.
class AppDataDevTool final : public BaseDevTool {
public:
    explicit AppDataDevTool(DevToolController& controller) : BaseDevTool(&controller, "APP", "DATA") {}

private:
    void DrawGUI() override;
};

} // namespace devtools
