/*
 * Wraps a curve as a flight path: it can be bent to fit the camera and the boss, and it makes
 * tweens that carry a transform along it. The three path tweens differ only in the setter they
 * hand to TransformByPath, which samples the curve through GetPoint on each update. Edits should
 * precede the flight, since a running tween reads the curve as it stands.
 */
#include "enemies/boss/boss_presentation_point.h"

#include "enemies/boss/boss_presentation_config.h"
#include "engine/paths/bezier_curve_3d.h"
#include "engine/tween/tween.h"
#include "game/checkpoints/checkpoint.h"
#include "game/segments/level_segment.h"
#include "game/slots/follow_point.h"

namespace enemies {

ENGINE_REGISTER(BossPresentationPoint)

void BossPresentationPoint::Validate() const {
    Require(_bezierCurve3D, "the curve is missing");
    const game::Checkpoint* checkpoint = GetComponentInParent<game::Checkpoint>();
    // The placement rules below concern checkpoints, so a point outside one needs only its curve.
    if (!checkpoint) return;
    Require(GetTransform().IsChildOf(checkpoint->FirePlayerPosition().GetTransform()),
            "a presentation is only found on or below the fire point");
    const game::LevelSegment* segment = GetComponentInParent<game::LevelSegment>();
    // The search includes inactive objects, so a first checkpoint that is switched off still
    // counts as the first.
    Require(!segment || segment->GetComponentInChildren<game::Checkpoint>(EInactive::Include) != checkpoint,
            "a boss at the first checkpoint of a segment is never presented");
}

float BossPresentationPoint::GetApproximateLength() const { return _bezierCurve3D->GetApproximateLength(); }

Pose BossPresentationPoint::GetPoint(float time) const {
    return {_bezierCurve3D->GetPoint(time), _bezierCurve3D->GetRotation(time)};
}

void BossPresentationPoint::ChangeYPositionOfPath(Vector3 position) {
    Transform& curve = _bezierCurve3D->GetTransform();
    // Only the height changes; x and z stay as they were placed.
    curve.SetPosition({curve.Position().x, position.y, curve.Position().z});
}

void BossPresentationPoint::ChangeFirstPointPositionAndRotation(Vector3 position, Quaternion rotation) {
    // The first key point is also where a flight from 1 to 0 ends, so a path fitted to the eye
    // returns the camera to it.
    _bezierCurve3D->KeyPoints().front()->GetTransform().SetPose(position, rotation);
}

void BossPresentationPoint::ChangeLastPointForward(Vector3 targetPosition, bool ignoreY, bool saveX) {
    Transform& point = _bezierCurve3D->KeyPoints().back()->GetTransform();
    Vector3 direction = targetPosition - point.Position();
    // A point at height 5 and a target at height 0, 10 further along z, give (0, -5, 10),
    // flattened to (0, 0, 10): the difference in height no longer tilts the view.
    if (ignoreY) direction.y = 0;
    Vector3 angles = Math::EulerAngles(Math::LookRotation(direction));
    // Puts back the pitch the point had, so it has to be read before the new angles are set.
    if (saveX) angles.x = point.EulerAngles().x;
    point.SetEulerAngles(angles);
}

Tween BossPresentationPoint::MoveAndRotateByPath(Transform& transform, float startValue, float finishValue,
                                                 float duration) {
    return TransformByPath(transform, startValue, finishValue, duration,
                           [](Transform& carried, const Pose& pose) { carried.SetPose(pose.position, pose.rotation); });
}

Tween BossPresentationPoint::MoveByPath(Transform& transform, float startValue, float finishValue, float duration) {
    return TransformByPath(transform, startValue, finishValue, duration,
                           [](Transform& carried, const Pose& pose) { carried.SetPosition(pose.position); });
}

Tween BossPresentationPoint::RotateByPath(Transform& transform, float startValue, float finishValue, float duration) {
    return TransformByPath(transform, startValue, finishValue, duration,
                           [](Transform& carried, const Pose& pose) { carried.SetRotation(pose.rotation); });
}

Tween BossPresentationPoint::TransformByPath(Ref<Transform> transform, float startValue, float finishValue,
                                             float duration, void (*setValue)(Transform&, const Pose&)) {
    // The value runs from start to finish, so 1 to 0 flies backwards. The transform's Ref and the
    // setter are captured by copy because the lambda outlives this call; the setters capture
    // nothing, as a plain function pointer requires.
    return Tween::Value(this, startValue, finishValue, duration,
                        [=, this](float time) { setValue(*transform, GetPoint(time)); });
}

} // namespace enemies
