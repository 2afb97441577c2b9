#include "engine/input/input.h"

#include <algorithm>
#include <string>

#include "engine/core/global.h"
#include "engine/input/touch_tracker.h"

namespace engine::Input {
namespace {

/// A key or button. One that goes down and up between two frames is both pressed and released in the second.
struct Switch {
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;

    void Set(bool isDown) {
        if (isDown != isHeld) (isDown ? wasPressed : wasReleased) = true;
        isHeld = isDown;
    }
};

struct Controls {
    std::array<Switch, ENUMERATORS<EKeyCode>.size()> keys;
    std::array<Switch, 3> buttons;
    Vector2 mousePosition{0};
    std::string typedText;
};

struct Devices {
    TouchTracker touches;
    Controls fed;
    Controls current;
    std::optional<int> mouseFinger;
    bool simulatesMouse = true;
    bool hasMouse = false;
    bool isCursorLocked = false;
};

Devices& State() { return Global<Devices>(); }
const Switch& KeySwitch(EKeyCode key) { return State().current.keys[static_cast<size_t>(key)]; }
const Switch& ButtonSwitch(EMouseButton button) { return State().current.buttons[static_cast<size_t>(button)]; }

void MoveMouseWithFirstFinger(Devices& devices) {
    for (const Touch& touch : devices.touches.Touches()) {
        if (!devices.mouseFinger && touch.phase == ETouchPhase::Began) devices.mouseFinger = touch.fingerId;
        if (devices.mouseFinger != touch.fingerId) continue;
        devices.fed.mousePosition = touch.position;
        FeedMouseButton(EMouseButton::Left, !touch.IsOver());
        if (touch.IsOver()) devices.mouseFinger.reset();
        return;
    }
}

} // namespace

std::span<const Touch> Touches() { return State().touches.Touches(); }
std::span<const Touch> WaitingTouches() { return State().touches.Waiting(); }
void SetMultiTouchEnabled(bool isEnabled) { State().touches.SetMultiTouch(isEnabled); }
bool IsMultiTouchEnabled() { return State().touches.IsMultiTouch(); }
void SetSimulateMouseWithTouches(bool isEnabled) { State().simulatesMouse = isEnabled; }

Vector2 MousePosition() { return State().current.mousePosition; }
bool IsMouseHeld(EMouseButton button) { return ButtonSwitch(button).isHeld; }
bool WasMousePressed(EMouseButton button) { return ButtonSwitch(button).wasPressed; }
bool WasMouseReleased(EMouseButton button) { return ButtonSwitch(button).wasReleased; }
bool HasMouse() { return State().hasMouse; }
void SetCursorLocked(bool isLocked) { State().isCursorLocked = isLocked; }
bool IsCursorLocked() { return State().isCursorLocked; }

bool IsKeyHeld(EKeyCode key) { return KeySwitch(key).isHeld; }
bool WasKeyPressed(EKeyCode key) { return KeySwitch(key).wasPressed; }
bool WasAnyKeyPressed() { return std::ranges::any_of(State().current.keys, &Switch::wasPressed); }

float Axis(EInputAxis axis) {
    using enum EKeyCode;
    const auto either = [](EKeyCode arrow, EKeyCode letter) {
        return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1.f : 0.f;
    };
    if (axis == EInputAxis::Horizontal) return either(RightArrow, D) - either(LeftArrow, A);
    return either(UpArrow, W) - either(DownArrow, S);
}

std::string_view TypedText() { return State().current.typedText; }

void FeedTouch(ETouchPhase phase, Vector2 position, int fingerId) { State().touches.Report(fingerId, phase, position); }

void FeedTap(Vector2 position) {
    FeedTouch(ETouchPhase::Began, position);
    FeedTouch(ETouchPhase::Ended, position);
}

void FeedMousePosition(Vector2 position) {
    State().fed.mousePosition = position;
    State().hasMouse = true;
}

void FeedMouseButton(EMouseButton button, bool isDown) { State().fed.buttons[static_cast<size_t>(button)].Set(isDown); }

void FeedKey(EKeyCode key, bool isDown) {
    if (key != EKeyCode::None) State().fed.keys[static_cast<size_t>(key)].Set(isDown);
}

void FeedBack() {
    FeedKey(EKeyCode::Escape, true);
    FeedKey(EKeyCode::Escape, false);
}

void FeedText(std::string_view text) { State().fed.typedText += text; }

void ReleaseAll() {
    State().touches.CancelAll();
    for (Switch& key : State().fed.keys) key.Set(false);
    for (Switch& button : State().fed.buttons) button.Set(false);
}

void BeginFrame() {
    Devices& devices = State();
    devices.touches.BeginFrame();
    if (devices.simulatesMouse || devices.hasMouse || devices.mouseFinger) MoveMouseWithFirstFinger(devices);

    devices.current = devices.fed;
    devices.fed.typedText.clear();
    for (Switch& key : devices.fed.keys) key = {key.isHeld};
    for (Switch& button : devices.fed.buttons) button = {button.isHeld};
}

} // namespace engine::Input
