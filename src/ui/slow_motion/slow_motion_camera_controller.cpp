/*
 * Flies the player's camera from the gun's muzzle to the hit point on a rig of two nested
 * transforms. The root makes the flight, while its child, which holds the camera, plays the
 * configured offsets in local space, so the two motions add up. JoinMovementTweens attaches the
 * camera for the flight, JoinLookAtTarget turns it towards the part that was hit, and
 * RestoreActorCameraParent hands it back to the actor. Both tween methods build the rig if need
 * be, and later flights reuse it.
 */
#include "ui/slow_motion/slow_motion_camera_controller.h"

#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_separated_part.h"
#include "engine/tween/tween.h"
#include "game/flow/player_spawner.h"
#include "player/actor/arms_actor.h"
#include "player/camera/actor_camera.h"
#include "player/weapons/weapon.h"
#include "ui/slow_motion/slow_motion_configs.h"

namespace ui {

namespace {

/// The part, or the piece that has been shot off in its place; none when neither can be seen.
Transform* FindLookingTarget(const enemies::ZombiePart* part) {
    if (!part) return nullptr;
    Transform& target = part->HasSeparatedPart() ? part->SeparatedPart()->GetTransform() : part->GetTransform();
    return target.GetObject().IsActiveInHierarchy() ? &target : nullptr;
}

} // namespace

ENGINE_REGISTER(SlowMotionCameraPoint)

void SlowMotionCameraController::JoinMovementTweens(const Tween& sequence, Vector3 targetPosition, float duration,
                                                    bool addOffsets) {
    MakeRigIfMissing();
    player::ArmsActor& actor = *_playerSpawner.Actor();
    const Transform& firePoint = *actor.Gun()->FirePoint();
    // Only the root's position is tweened, so the gun's rotation at this moment holds for the
    // whole flight.
    _cameraParent->SetPose(firePoint.Position(), firePoint.Rotation());
    actor.GetActorCamera().SetParent(_cameraContainer, false, true);

    sequence.Join(Tween::Position(_cameraParent, targetPosition, duration).Ease(_cameraConfig.MoveEase));
    if (addOffsets) InsertOffsets(sequence, duration);
}

void SlowMotionCameraController::InsertOffsets(const Tween& sequence, float duration) {
    // Set at once rather than by a tween: this is the pose from which the first offset point
    // moves.
    _cameraContainer->SetLocalPose(_cameraConfig.StartOffsetPosition, Math::Euler(_cameraConfig.StartOffsetRotation));
    for (const SlowMotionCameraConfig::OffsetPoint& point : _cameraConfig.OffsetPoints) {
        // Shares become seconds of the flight: with a duration of 0.4, a StartDelay of 0.25 and a
        // Duration of 0.5 give a start at 0.1 and a length of 0.2.
        const float start = point.StartDelay * duration;
        const float length = point.Duration * duration;
        const Quaternion rotation = Math::Euler(point.RotationOffset);
        sequence.Insert(start,
                        Tween::LocalPosition(_cameraContainer, point.PositionOffset, length).Ease(point.MoveEase));
        sequence.Insert(start, Tween::LocalRotation(_cameraContainer, rotation, length).Ease(point.RotateEase));
    }
}

Tween SlowMotionCameraController::JoinLookAtTarget(Ref<enemies::ZombiePart> part, float duration) {
    MakeRigIfMissing();
    return Tween::Value(
        _cameraContainer, 0.0f, 1, duration, [container = _cameraContainer, part, duration](float progress) {
            // Looked up anew at each step, since the part may be shot off while the camera is
            // turning. With nothing to see, the camera keeps its last direction.
            const Transform* target = FindLookingTarget(part);
            if (!target) return;
            const Vector3 toTarget = target->Position() - container->Position();
            container->SetForward(Math::MoveTowards(container->Forward(), toTarget, duration * progress));
        });
}

void SlowMotionCameraController::RestoreActorCameraParent() {
    // The actor may be gone by the time an effect is stopped, so its absence is accepted here.
    if (const auto actor = _playerSpawner.Actor()) actor->GetActorCamera().ResetParent(false);
}

// Needs a living actor, unlike RestoreActorCameraParent.
void SlowMotionCameraController::RestoreFov() { _playerSpawner.Actor()->GetActorCamera().ResetFieldOfView(); }

void SlowMotionCameraController::MakeRigIfMissing() {
    if (!_cameraParent) _cameraParent = GameObject::Create("SlowMotionCameraPoint").GetTransform();
    if (!_cameraContainer) _cameraContainer = GameObject::Create("Container", _cameraParent).GetTransform();
}

} // namespace ui
