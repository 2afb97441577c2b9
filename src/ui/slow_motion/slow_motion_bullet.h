#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace ui {

/// The bullet that the slow-motion camera follows.
class SlowMotionBullet final : public Component {
public:
    void Validate() const override;

    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    Tween MoveTween(Vector3 endPosition, float duration, Ease ease);
    /// One more turn about its length.
    Tween SpinTween(float duration, Ease ease) const;
    /// Straight on, at the average speed of the last move.
    Tween SpeedBasedMoveTween(float duration, Ease ease);

private:
    Ref<Transform> _rotatedContainer;
    Vector3 _lastStartPosition{0};
    Vector3 _lastTargetPosition{0};
    float _lastTargetDuration = 0;

    ENGINE_COMPONENT(SlowMotionBullet, (Component), (_rotatedContainer))
};

} // namespace ui
