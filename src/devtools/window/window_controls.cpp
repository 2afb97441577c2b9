#include "devtools/window/window_controls.h"

#include "devtools/window/full_view.h"
#include "devtools/window/main_view.h"
#include "engine/ui/widgets/toggle.h"

namespace devtools {

ENGINE_REGISTER(SwitchScreenModeButton)
ENGINE_REGISTER(CloseFullScreenButton)
ENGINE_REGISTER(DragHandler)
ENGINE_REGISTER(PlacingSwitcherToggle)
ENGINE_REGISTER(SwitchPanelButton)

void SwitchScreenModeButton::OnPointerDown(const PointerEvent&) {
    _wasDown = true;
    _wasLongDown = false;
    _downTimestamp = Time::RealNow();
}

void SwitchScreenModeButton::OnPointerUp(const PointerEvent& event) {
    _wasDown = false;
    // A drag is the DragHandler's, and its end must not undo it.
    if (std::exchange(_wasLongDown, false) || event.isDragging) return;
    if (_window->CurrentScreenMode == ScreenMode::Minimal) return _window->SwitchModeUp();
    _window->SwitchModeDown();
}

void SwitchScreenModeButton::OnUpdate() {
    if (!_wasDown || Time::RealNow() - _downTimestamp <= _longTapThreshold) return;
    _wasDown = false;
    _wasLongDown = true;
    _window->SwitchMode(ScreenMode::Full);
}

void CloseFullScreenButton::OnPointerClick(const PointerEvent&) {
    if (_window->CurrentScreenMode == ScreenMode::Full) _window->SwitchMode(_window->SavedScreenMode);
}

void DragHandler::OnDrag(const PointerEvent& event) {
    const float movement = _view->Orientation() == OrientationMode::Hor ? event.delta.y : -event.delta.x;
    const float outwards = _view->IsReversed() ? -movement : movement;
    if (outwards > _threshold) _window->SwitchModeUp();
    if (outwards < -_threshold) _window->SwitchModeDown();
}

void DragHandler::OnCreate() {
    _view = GetComponentInParent<MainView>();
    _window = GetComponentInParent<Window>();
}

void PlacingSwitcherToggle::OnCreate() {
    _window = GetComponentInParent<Window>();
    _toggle = GetComponent<Toggle>();
    _toggle->ValueChanged.Add(this, &PlacingSwitcherToggle::OnValueChanged);
}

// The toggles of the four edges are not grouped, so each follows the chosen edge itself: the one of an edge left
// behind turns off, and a click on the chosen one leaves it on.
void PlacingSwitcherToggle::OnLateUpdate() { _toggle->SetOnSilently(_window->CurrentScreenPlacing == _placingType); }

void PlacingSwitcherToggle::OnValueChanged(bool isOn) {
    if (isOn) _window->SwitchPlacing(_placingType);
}

void SwitchPanelButton::OnPointerClick(const PointerEvent&) { _fullView->SwitchPanel(_panelName); }

void SwitchPanelButton::OnCreate() { _fullView = GetComponentInParent<FullView>(); }

} // namespace devtools
