/*
 * Keeps the state and its two looks in step, and raises ValueChanged when SetOn changes the state.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(Toggle)

void Toggle::SetOn(bool isOn) {
    if (isOn == _isOn) return;
    SetOnSilently(isOn);
    ValueChanged(isOn);
}

// Does not return early for an unchanged state, since OnEnable relies on it to bring the looks in
// line.
void Toggle::SetOnSilently(bool isOn) {
    _isOn = isOn;
    if (_onLook) _onLook->SetActive(isOn);
    if (_offLook) _offLook->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) SetOn(!_isOn);
}

} // namespace engine
