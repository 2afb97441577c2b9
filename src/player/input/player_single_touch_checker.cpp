/*
 * Narrows the stream of touches from PlayerInput to one finger, held from its down until the up
 * with the same id.
 */
#include "player/input/player_single_touch_checker.h"

#include "player/input/player_input.h"

namespace player {

void PlayerSingleTouchChecker::Initialize() {
    _playerInput.TouchDowned.Add(this, &PlayerSingleTouchChecker::OnTouchDowned);
    _playerInput.TouchUpped.Add(this, &PlayerSingleTouchChecker::OnTouchUpped);
}

void PlayerSingleTouchChecker::Dispose() {
    _playerInput.TouchDowned.RemoveAll(this);
    _playerInput.TouchUpped.RemoveAll(this);
}

void PlayerSingleTouchChecker::OnTouchDowned(PlayerInputTouchData touch) {
    // A second finger is not promoted when the first lifts: after 0 down, 1 down, 0 up, nothing is
    // held until another touch goes down.
    if (_touchData) return;
    _touchData = touch;
    TouchDowned(touch);
}

void PlayerSingleTouchChecker::OnTouchUpped(PlayerInputTouchData touch) {
    if (!_touchData || _touchData->FingerId != touch.FingerId) return;
    _touchData.reset();
    TouchUpped(touch);
}

} // namespace player
