/*
 * Turns the touches of one finger into a knob offset and an input vector. In the chosen kind of
 * update each touch is looked at in turn: one that begins may claim the stick, and after that only
 * the claiming finger drags or releases it. Both dragging and releasing end in SetInput, which
 * stores the value before it raises the event, so a listener that calls GetInput already sees the
 * new one.
 */
#include "foundation/touch/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointers.h"

namespace foundation {

ENGINE_REGISTER(Joystick)

Touch Joystick::EmulateTouch() {
    // The checks below run from weakest to strongest, each overwriting the one before: a button
    // that is both held and just pressed gives Began.
    Touch touch{.phase = ETouchPhase::Stationary, .position = Input::MousePosition()};
    if (Input::WasMouseReleased()) touch.phase = ETouchPhase::Ended;
    if (Input::IsMouseHeld()) touch.phase = ETouchPhase::Moved;
    if (Input::WasMousePressed()) touch.phase = ETouchPhase::Began;
    return touch;
}

void Joystick::SetInput(Vector2 input) {
    _inputBuffer = input;
    InputChanged(input);
}

void Joystick::CheckInput(UpdateType moment) {
    if (moment != _updateType) return;
    for (const Touch& touch : Input::Touches()) {
        // Stands before the finger check, so that a new finger can claim the stick, even from one
        // that still holds it.
        if (touch.phase == ETouchPhase::Began) BeginTouch(touch.position, touch.fingerId);
        if (touch.fingerId != _currentFingerId) continue;
        if (touch.phase == ETouchPhase::Moved) Drag(touch.position);
        if (touch.phase == ETouchPhase::Ended) CompleteTouch();
    }
}

void Joystick::BeginTouch(Vector2 position, int fingerId) {
    if (Pointers::IsFingerOverUI(fingerId)) return;
    const std::optional<Vector2> local = _joystickScope->ScreenPointToLocal(position);
    // A fixed stick must be touched on its back, a floating one anywhere in the scope.
    if (!local || !(_isFixedPosition ? _joystickBack : _joystickScope)->ContainsScreenPoint(position)) return;

    SwitchJoystickVisible(true);
    if (!_isFixedPosition) _joystickBack->SetAnchoredPosition(*local);
    // When one finger takes over from another, the knob is not at its centre.
    if (_currentFingerId == NO_FINGER) _stickCenterPosition = _stick->AnchoredPosition();
    _currentFingerId = fingerId;
}

void Joystick::Drag(Vector2 position) {
    // A point that cannot be mapped leaves the last input in force.
    if (const std::optional<Vector2> local = _joystickBack->ScreenPointToLocal(position))
        SetInput(CalculateInput(*local));
}

void Joystick::CompleteTouch() {
    _stick->SetAnchoredPosition(_stickCenterPosition);
    _currentFingerId = NO_FINGER;
    SwitchJoystickVisible(_isAlwaysVisible);
    SetInput(Vector2(0));
}

Vector2 Joystick::CalculateInput(Vector2 local) {
    // With a radius of 30 and the centre at 0, a local point of (60, 0) is cut to (30, 0) and
    // gives (1, 0).
    const Vector2 offset = Math::ClampLength(local - _stickCenterPosition, _stickRadius);
    // Set before the dead zone is checked, so the knob follows the finger even where the input
    // stays 0.
    _stick->SetAnchoredPosition(offset);
    const Vector2 input = offset / _stickRadius;
    if (Math::Length(input) <= _deathZone) return Vector2(0);
    // With only frontier values, (0.3, 0.4) becomes (0.6, 0.8), which is 1 long.
    return _isOnlyFrontierValues ? Math::Normalized(input) : input;
}

void Joystick::SwitchJoystickVisible(bool isVisible) {
    // Only the images are switched. BeginTouch still measures against the rect of a hidden stick.
    for (const Ref<RectTransform>& part : {_joystickBack, _stick}) part->GetComponent<Image>()->SetEnabled(isVisible);
}

} // namespace foundation
