/*
 * Turns the view's raw pointer events into a stream in which each finger's down is matched by one
 * up. The list of active touches decides what passes: a release or a drag of a finger not in it is
 * dropped. When the view is disabled or the application loses focus, BreakCurrentTouches releases
 * the fingers still held. Initialize must run before any of these events can arrive.
 */
#include "player/input/player_input.h"

#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "player/input/player_input_model.h"
#include "player/input/ui_player_input_view.h"

#include <algorithm>

namespace player {

PlayerInput::PlayerInput(UIPlayerInputView& view, PlayerInputModel& model,
                         foundation::LifecycleEventsHandler& lifecycleEventsHandler)
    : _view(view), _model(model), _lifecycleEventsHandler(lifecycleEventsHandler) {}

void PlayerInput::Initialize() {
    _view->PointerDown.Add(this, &PlayerInput::TouchDown);
    _view->PointerUp.Add(this, &PlayerInput::TouchUp);
    _view->Drag.Add(this, &PlayerInput::TouchDrag);
    _view->Disabled.Add(this, &PlayerInput::OnViewDisabled);
    _lifecycleEventsHandler->ApplicationFocusChanged.Add(this, &PlayerInput::OnApplicationFocusChanged);
}

void PlayerInput::Dispose() {
    // The handler and the view are tested separately, so a view that is already gone does not
    // leave the focus listener behind.
    if (_lifecycleEventsHandler) _lifecycleEventsHandler->ApplicationFocusChanged.RemoveAll(this);
    if (!_view) return;
    _view->PointerDown.RemoveAll(this);
    _view->PointerUp.RemoveAll(this);
    _view->Drag.RemoveAll(this);
    _view->Disabled.RemoveAll(this);
}

float PlayerInput::Sensitivity() const { return _model.Sensitivity; }

void PlayerInput::TouchDown(PlayerInputTouchData touch) {
    // The finger is still known if its release never arrived.
    TouchUp(touch);
    // The finger is stored before the event goes out, so a listener that breaks all touches
    // releases this one too.
    _activeTouches.push_back(touch);
    TouchDowned(touch);
}

void PlayerInput::TouchUp(PlayerInputTouchData touch) {
    const auto known = std::ranges::find(_activeTouches, touch.FingerId, &PlayerInputTouchData::FingerId);
    // After a forced release the real one may still arrive; it finds no finger here and raises
    // nothing.
    if (known == _activeTouches.end()) return;
    // Erasing first keeps a listener that calls back in from releasing the finger twice. The
    // parameter must stay a copy: BreakCurrentTouches passes the last element of this very list,
    // which the erase destroys.
    _activeTouches.erase(known);
    TouchUpped(touch);
}

void PlayerInput::TouchDrag(PlayerInputDragData drag) {
    const auto known = std::ranges::find(_activeTouches, drag.FingerId, &PlayerInputTouchData::FingerId);
    if (known == _activeTouches.end()) return;
    // A forced release then reports where the finger last was, not where it went down.
    known->TouchPosition = drag.TouchPosition;
    TouchDragged(drag);
}

void PlayerInput::BreakCurrentTouches() {
    while (!_activeTouches.empty()) TouchUp(_activeTouches.back());
}

void PlayerInput::OnViewDisabled() {
    BreakCurrentTouches();
    Disabled();
}

void PlayerInput::OnApplicationFocusChanged(bool hasFocus) {
    if (!hasFocus) BreakCurrentTouches();
}

} // namespace player
