#pragma once

#include "prelude.h"

namespace engine {
class BezierCurve3D;
class Tween;
} // namespace engine

namespace enemies {

class BossPresentationMovementConfig;

/// The curve along which the camera flies to a boss. It sits on or below a checkpoint's fire point.
class BossPresentationPoint final : public Component {
public:
    void Validate() const override;

    /// Empty for the scene's own.
    Ref<BossPresentationMovementConfig> MovementConfig() const { return _movementConfig; }
    float GetApproximateLength() const;
    /// From 0 to 1 along the curve.
    Pose GetPoint(float time) const;

    void ChangeYPositionOfPath(Vector3 position);
    void ChangeFirstPointPositionAndRotation(Vector3 position, Quaternion rotation);
    /// With `saveX` the point keeps its pitch.
    void ChangeLastPointForward(Vector3 targetPosition, bool ignoreY, bool saveX);

    Tween MoveAndRotateByPath(Transform& transform, float startValue, float finishValue, float duration);
    Tween MoveByPath(Transform& transform, float startValue, float finishValue, float duration);
    Tween RotateByPath(Transform& transform, float startValue, float finishValue, float duration);

private:
    /// Calls `setValue` with the transform and the curve's pose, for each time between the two values.
    Tween TransformByPath(Ref<Transform> transform, float startValue, float finishValue, float duration,
                          void (*setValue)(Transform&, const Pose&));

    Ref<BezierCurve3D> _bezierCurve3D;
    Ref<BossPresentationMovementConfig> _movementConfig;

    ENGINE_COMPONENT(BossPresentationPoint, (Component), (_bezierCurve3D, _movementConfig))
};

} // namespace enemies
