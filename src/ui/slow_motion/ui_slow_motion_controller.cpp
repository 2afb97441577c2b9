#include "ui/slow_motion/ui_slow_motion_controller.h"

#include "engine/ui/flow/signals.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace ui {

void UISlowMotionController::Initialize() {
    _player.PlayingStateChanged.Add(this, &UISlowMotionController::ChangeSlowMotionActiveState);
}

void UISlowMotionController::ChangeSlowMotionActiveState(bool isActive) {
    Signals::Send("gameplay", "slowmotion", isActive);
}

} // namespace ui
