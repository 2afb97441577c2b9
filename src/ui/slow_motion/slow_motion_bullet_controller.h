/*
 * Declares the owner of the slow-motion bullet, which exists from the first AppendMovementTweens
 * until HideBullet.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Tween;
} // namespace engine

namespace ui {

class SlowMotionBullet;
class SlowMotionBulletConfig;

/// Adds the bullet's moves to the slow motion's sequences.
class SlowMotionBulletController final : public Object {
public:
    // Keeps a reference to the config, which must outlive this controller.
    explicit SlowMotionBulletController(const SlowMotionBulletConfig& config) : _bulletConfig(config) {}

    void AppendMovementTweens(const Tween& sequence, Vector3 startPosition, Quaternion startRotation, Vector3 hitPoint,
                              float duration);
    void AppendAfterHitMovementTweens(const Tween& sequence, float duration);
    void HideBullet();
    // Null before the first approach and after HideBullet, so callers have to check.
    Ref<SlowMotionBullet> GetCurrentBullet() const { return _bullet; }

private:
    const SlowMotionBulletConfig& _bulletConfig;
    Ref<SlowMotionBullet> _bullet;
};

} // namespace ui
