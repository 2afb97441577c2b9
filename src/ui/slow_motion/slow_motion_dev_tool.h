#pragma once

#include "devtools/panel/base_dev_tool.h"
#include "prelude.h"

namespace ui {

class SlowMotionConfig;

/// The slow motion's two switches on the developer panel.
class SlowMotionDevTool final : public devtools::BaseDevTool {
public:
    SlowMotionDevTool(SlowMotionConfig& config, devtools::DevToolController* controller)
        : BaseDevTool(controller, "GAME", "SLOW MOTION"), _config(config) {}

    void Initialize() override;

private:
    void DrawGUI() override;

    SlowMotionConfig& _config;
    bool _isStartOnEveryDeath = false;
    bool _hasCameraOffset = true;
};

} // namespace ui
