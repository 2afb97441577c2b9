/*
 * Passes the player's start and end of slow motion on as a flow signal, between Initialize and
 * Dispose.
 */
#include "ui/slow_motion/ui_slow_motion_controller.h"

#include "engine/ui/flow/signals.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace ui {

void UISlowMotionController::Initialize() {
    _player.PlayingStateChanged.Add(this, &UISlowMotionController::ChangeSlowMotionActiveState);
}

// The player's event would otherwise keep calling a listener that is gone.
void UISlowMotionController::Dispose() { _player.PlayingStateChanged.RemoveAll(this); }

void UISlowMotionController::ChangeSlowMotionActiveState(bool isActive) {
    Signals::Send(FlowKeys::CATEGORY, FlowKeys::SLOW_MOTION, isActive);
}

} // namespace ui
