#include "foundation/objects/animator_events_handler.h"

#include "engine/animation/animator.h"

namespace foundation {

ENGINE_REGISTER(AnimatorEventsHandler)

void AnimatorEventsHandler::OnCreate() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) return;
    // An event that carries no value is known by its name.
    animator->EventRaised.Add(this, [this](const AnimationEvent& event) {
        if (event.intValue) return SendInt(*event.intValue);
        if (event.floatValue) return SendFloat(*event.floatValue);
        SendString(event.stringValue ? *event.stringValue : event.name);
    });
}

} // namespace foundation
