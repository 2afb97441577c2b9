/*
 * Draws two switches and writes each change through to the shared config, which is read again at
 * each kill, so a change counts from the next one.
 */
#include "ui/slow_motion/slow_motion_dev_tool.h"

#include "engine/ui/gui/gui.h"
#include "ui/slow_motion/slow_motion_configs.h"

namespace ui {

void SlowMotionDevTool::Initialize() {
    _isStartOnEveryDeath = _config.IsStartOnEveryEnemyDeath();
    _hasCameraOffset = _config.HasCameraOffset();
    BaseDevTool::Initialize();
}

void SlowMotionDevTool::DrawGUI() {
    // Toggle returns the state after input; a difference from the copy means a click.
    if (Gui::Toggle(_isStartOnEveryDeath, "On Every Enemy Death") != _isStartOnEveryDeath) {
        _isStartOnEveryDeath = !_isStartOnEveryDeath;
        _config.SetStartOnEveryEnemyDeath(_isStartOnEveryDeath);
    }
    if (Gui::Toggle(_hasCameraOffset, "Add camera offset") != _hasCameraOffset) {
        _hasCameraOffset = !_hasCameraOffset;
        _config.SetCameraOffsets(_hasCameraOffset);
    }
}

} // namespace ui
