#include "devtools/window/view.h"

#include "engine/ui/canvas/rect_transform.h"

namespace devtools {

void View::OnCreate() {
    _child = GetTransform().Children().at(0)->GetObject();
    _view = _child->GetComponent<RectTransform>();
}

void View::Animate(std::function<void(float)> apply) {
    _animationRoutine.Stop();
    _animationRoutine = StartRoutine(AnimationRoutine(std::move(apply)));
}

Routine View::AnimationRoutine(std::function<void(float)> apply) {
    for (float elapsed = 0; elapsed < _animationDuration; elapsed += Time::UnscaledDelta()) {
        apply(elapsed / _animationDuration);
        co_await NextFrame();
    }
    // Also after no time at all: an animation of no length lands on its target rather than staying where it began.
    apply(1);
}

} // namespace devtools
