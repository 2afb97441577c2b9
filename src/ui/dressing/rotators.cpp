/*
 * Turns an object each frame by degrees scaled to the elapsed time.
 */
#include "ui/dressing/rotators.h"

namespace ui {

ENGINE_REGISTER(SimpleRotator)
ENGINE_REGISTER(Rotator)
ENGINE_REGISTER(Rotate)

void SimpleRotator::OnUpdate() {
    const Vector3 degrees = _rotation * _speed * (_useUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta());
    if (_space == ESpace::Local) {
        GetTransform().Rotate(degrees);
    } else {
        // Multiplying from the left turns about the world's axes, and normalizing keeps rounding
        // errors from piling up.
        GetTransform().SetRotation(Math::Normalized(Math::Euler(degrees) * GetTransform().Rotation()));
    }
}

} // namespace ui
