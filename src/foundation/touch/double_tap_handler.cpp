/*
 * Compares the real time of a press off the interface with the stored time of an earlier one, and
 * either raises the event or stores the new time.
 */
#include "foundation/touch/double_tap_handler.h"

#include "engine/input/input.h"
#include "engine/ui/pointer/pointers.h"

namespace foundation {

ENGINE_REGISTER(DoubleTapHandler)

namespace {

bool IsOverUi() { return !Input::Touches().empty() && Pointers::IsFingerOverUI(Input::Touches().front().fingerId); }

} // namespace

void DoubleTapHandler::OnUpdate() {
    if (!Input::WasMousePressed() || IsOverUi()) return;
    // At the threshold of 0.1, presses at 5.00 and 5.08 make a double tap; after 5.00, one at 5.20
    // counts as a new first.
    if (IsThresholdTimeNotOver()) {
        DoubleTapDetected();
    } else {
        _firstTapTimestamp = Time::RealNow();
    }
}

} // namespace foundation
