/*
 * Keeps at most one pooled bullet and adds its tweens to a sequence that the caller owns. The
 * approach spawns or reuses the bullet, the flight after the hit continues with it, and HideBullet
 * returns it to the pool.
 */
#include "ui/slow_motion/slow_motion_bullet_controller.h"

#include "engine/scene/pools.h"
#include "ui/slow_motion/slow_motion_bullet.h"
#include "ui/slow_motion/slow_motion_configs.h"

namespace ui {

void SlowMotionBulletController::AppendMovementTweens(const Tween& sequence, Vector3 startPosition,
                                                      Quaternion startRotation, Vector3 hitPoint, float duration) {
    if (!_bullet) _bullet = Pools::Spawn(_bulletConfig.BulletTemplate(), {startPosition, startRotation});
    _bullet->SetPositionAndRotation(startPosition, startRotation);
    _bullet->SetActive(true);
    // Join runs the spin alongside the move instead of after it.
    sequence.Append(_bullet->MoveTween(hitPoint, duration, _bulletConfig.MoveEase))
        .Join(_bullet->SpinTween(duration, _bulletConfig.SpinEase));
}

void SlowMotionBulletController::AppendAfterHitMovementTweens(const Tween& sequence, float duration) {
    // Adds nothing when no approach has spawned a bullet.
    if (_bullet) sequence.Append(_bullet->SpeedBasedMoveTween(duration, _bulletConfig.MoveAfterHitEase));
}

void SlowMotionBulletController::HideBullet() {
    if (_bullet) Pools::Despawn(_bullet->GetObject());
    _bullet = nullptr;
}

} // namespace ui
