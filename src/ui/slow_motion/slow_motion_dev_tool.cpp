#include "ui/slow_motion/slow_motion_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "ui/slow_motion/slow_motion_configs.h"

namespace ui {

void SlowMotionDevTool::DrawGUI() {
    _config.SetStartOnEveryEnemyDeath(Gui::Toggle(_config.IsStartOnEveryEnemyDeath(), "On Every Enemy Death"));
    _config.SetCameraOffsets(Gui::Toggle(_config.HasCameraOffset(), "Add camera offset"));
}

} // namespace ui
