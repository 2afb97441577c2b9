/*
 * Builds the bullet's movement tweens and remembers the last start, end and duration, from which
 * the flight after the hit takes its speed.
 */
#include "ui/slow_motion/slow_motion_bullet.h"

namespace ui {

ENGINE_REGISTER(SlowMotionBullet)

void SlowMotionBullet::Validate() const { Require(_rotatedContainer, "_rotatedContainer is missing"); }

void SlowMotionBullet::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    _lastStartPosition = position;
    GetTransform().SetPose(position, rotation);
}

Tween SlowMotionBullet::MoveTween(Vector3 endPosition, float duration, Ease ease) {
    _lastTargetPosition = endPosition;
    _lastTargetDuration = duration;
    return Tween::Position(GetTransform(), endPosition, duration).Ease(ease);
}

Tween SlowMotionBullet::SpinTween(float duration, Ease ease) const {
    return Tween::LocalRotateBy(_rotatedContainer, {0, 0, 360}, duration).Ease(ease);
}

Tween SlowMotionBullet::SpeedBasedMoveTween(float duration, Ease ease) {
    // Needs an earlier MoveTween with a duration above 0. A move of 10 units in 0.5 seconds gives
    // 20 per second, so 0.2 seconds more adds 4 units.
    const float speed = Math::Distance(_lastStartPosition, _lastTargetPosition) / _lastTargetDuration;
    return MoveTween(GetTransform().Position() + GetTransform().Forward() * speed * duration, duration, ease);
}

} // namespace ui
