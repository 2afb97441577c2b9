/*
 * Swings an object by tweening its local rotation, either without a break or in bursts, until the
 * tweens bound to the component are killed.
 */
#include "meta/notifiers/ui_simple_notifier_pendulum.h"

namespace meta {

ENGINE_REGISTER(UISimpleNotifierPendulum)

void UISimpleNotifierPendulum::OnEnable() {
    if (_autoStart) StartFx();
}

void UISimpleNotifierPendulum::OnDisable() { Tween::Kill(this); }

void UISimpleNotifierPendulum::StartFx() {
    // Starting at one extreme lets each turn cover the whole arc: a half rotation of 15 degrees
    // swings between -15 and 15.
    GetTransform().SetLocalEulerAngles(-_halfRotation);
    Turn(_halfRotation, _duration).Loops(Tween::FOREVER, ELoop::BackAndForth).Target(this);
}

void UISimpleNotifierPendulum::StartFx(float delay, int beats) {
    constexpr float SETTLE_DURATION = 0.2f;
    const Vector3 rest = GetTransform().LocalEulerAngles();
    // A beat is a turn there and back, hence twice as many loops: 3 beats make 6 turns, and an
    // even count ends on the side where it began.
    Tween::Sequence(this)
        .Append(Turn(rest - _halfRotation, SETTLE_DURATION))
        .Append(Turn(rest + 2.0f * _halfRotation, _duration).Loops(beats * 2, ELoop::BackAndForth))
        .Append(Turn(Math::Zero, SETTLE_DURATION))
        .AppendInterval(delay)
        .Loops(Tween::FOREVER);
}

void UISimpleNotifierPendulum::StopFx() {
    Tween::Kill(this);
    GetTransform().SetLocalRotation(Math::Identity);
}

Tween UISimpleNotifierPendulum::Turn(Vector3 degrees, float duration) const {
    return Tween::LocalRotation(GetTransform(), Math::Euler(degrees), duration);
}

} // namespace meta
