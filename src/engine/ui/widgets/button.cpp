/*
 * Turns pointer events into a held flag and clicks. Fit eases the depth towards that flag, and
 * Affect shows the depth as a shrink.
 */
#include "engine/ui/widgets/button.h"

#include "engine/engine.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/views/ui_motion.h"

namespace engine {
namespace {

constexpr float SINK_SECONDS = 0.06f;

struct AllButtons {
    Event<Button&> clicked;
};

} // namespace

ENGINE_REGISTER(Button)

Event<Button&>& Button::AnyClicked() { return Global<AllButtons>().clicked; }

void Button::Click() {
    // Tested here, so calls from code obey the same rule as pointer clicks.
    if (!Responds()) return;
    Clicked();
    if (!_signal.empty()) Signals::Send({_signal});
    AnyClicked()(*this);
}

void Button::OnPointerDown(const PointerEvent& event) { _isHeld = Accepts(event); }
void Button::OnPointerUp(const PointerEvent&) { _isHeld = false; }

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.button == EMouseButton::Left) Click();
}

// A frame of 0.015 seconds moves the depth by 0.25.
void Button::Fit() { _depth = Math::MoveTowards(_depth, _isHeld ? 1.0f : 0.0f, Time::UnscaledDelta() / SINK_SECONDS); }

void Button::Affect(Inheritance& inheritance) const {
    Widget::Affect(inheritance);
    // Depth 1 is arrival 0, the full pressed scale; at depth 0 Apply changes nothing.
    UIMotion{.alpha = 1, .scale = _pressedScale}.Apply(1 - _depth, GetRectTransform(), inheritance);
}

void Button::OnDisable() {
    // Both are reset, so the button comes back at rest.
    _isHeld = false;
    _depth = 0;
}

} // namespace engine
