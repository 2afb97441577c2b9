/*
 * Measures the pointer's x from a centre, either the press point or the middle of the screen, in
 * units of half the screen's width. In a frame the press is handled first, then the value, then
 * the release, so the first delta already uses the new press point.
 */
#include "foundation/touch/screen_width_controller.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace foundation {

ENGINE_REGISTER(ScreenWidthController)

float ScreenWidthController::CalculateDelta(float currentPosition) const {
    // On a screen 1000 wide with its centre at 500, x = 750 gives 0.5, and a sensitivity of 0.5
    // doubles that to 1.
    const float delta = (currentPosition - CalculationCenter()) / ScreenCenterPoint();
    if (std::abs(delta) <= _deadZonePercent) return 0;
    return _useOnlyFrontierValues ? Math::Sign(delta) : Math::Clamp(delta * WidthMultiplier(), -1, 1);
}

bool ScreenWidthController::IsTouchHold() const { return Input::IsMouseHeld(); }
bool ScreenWidthController::IsTouchBegin() const { return Input::WasMousePressed(); }
bool ScreenWidthController::IsTouchEnded() const { return Input::WasMouseReleased(); }
float ScreenWidthController::ScreenCenterPoint() const { return Screen::Size().x / 2; }

void ScreenWidthController::OnUpdate() {
    const float x = Input::MousePosition().x;
    if (IsTouchBegin()) {
        _startTapPoint = x;
        Begin();
    }
    // Without a hold the input drops to 0, and Changed is not raised for it.
    _input = IsTouchHold() ? CalculateDelta(x) : 0;
    if (IsTouchHold()) Changed(_input);
    if (IsTouchEnded()) Ended();
}

} // namespace foundation
