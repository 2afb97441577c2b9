/*
 * Keeps the last three pointer positions of a hold and, on release, measures from the oldest to
 * the newest, so only the end of a drag counts.
 */
#include "foundation/touch/swipe_handler.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace foundation {

ENGINE_REGISTER(SwipeHandler)

void SwipeHandler::OnUpdate() {
    if (Input::IsMouseHeld()) {
        if (_swipes.size() == COLLECT_FRAMES_COUNT) _swipes.erase(_swipes.begin());
        _swipes.push_back(Input::MousePosition());
    }
    if (!Input::WasMouseReleased() || _swipes.empty()) return;

    const Vector2 delta = _swipes.back() - _swipes.front();
    // Cleared even when the move proves too short, so that the next hold does not start with old
    // positions.
    _swipes.clear();
    const float dotsPerInch = Screen::Dpi() > 0 ? Screen::Dpi() : 1;
    if (Math::Length(delta) / dotsPerInch >= _swipeThreshold) SwipeDetected(Math::Normalized(delta));
}

} // namespace foundation
