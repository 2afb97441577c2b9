#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace devtools {
class DevToolController;
}

namespace meta {

/// The tutorial's place on the developer panel. No installer binds it.
class TutorialDevTool final : public devtools::BaseDevTool {
public:
    explicit TutorialDevTool(devtools::DevToolController* controller) : BaseDevTool(controller, "GAME", "TUTORIAL") {}

private:
    void DrawGUI() override {}
};

} // namespace meta
