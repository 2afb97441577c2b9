#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace devtools {
class DevToolController;
}

namespace meta {

class TutorialSystem;

/// The tutorial's place on the developer panel, with nothing in it yet. No installer binds it.
class TutorialDevTool final : public devtools::BaseDevTool {
public:
    TutorialDevTool(TutorialSystem& /*tutorialSystem*/, devtools::DevToolController* controller)
        : BaseDevTool(controller, "GAME", "TUTORIAL") {}

private:
    void DrawGUI() override;
};

} // namespace meta
