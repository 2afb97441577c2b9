/*
 * Feeds look input to the camera once a frame and turns the view, at once or over time. Look only
 * stores a delta, which LateTick hands over and clears, while a timed turn runs as a routine that
 * sets the camera's angles directly. At most one such turn runs, since either Rotate stops the
 * last.
 */
#include "player/moving/actor_rotating.h"

#include "foundation/routines/routines_runner.h"
#include "player/camera/camera_move.h"
#include "player/controls/actor_aim_controller.h"

namespace player {

ActorRotating::ActorRotating(CameraMove& cameraMove, ActorAimController& aimController,
                             foundation::SceneRoutinesRunner& routinesRunner)
    : _cameraMove(cameraMove), _aimController(aimController), _routinesRunner(routinesRunner) {}

void ActorRotating::Initialize() {
    _aimController.AimChanged.Add(this, &ActorRotating::OnAimChanged);
    // AimChanged tells only of later changes, so the sensitivity for the present aim is set here.
    OnAimChanged(_aimController.IsAiming());
}

void ActorRotating::LateTick() { _cameraMove.UpdateLooking(std::exchange(_lookInputDelta, Vector2(0)), Time::Delta()); }

void ActorRotating::Dispose() { _aimController.AimChanged.RemoveAll(this); }

Quaternion ActorRotating::LookRotation() const { return Math::Euler({_cameraMove.LookAngles(), 0}); }

void ActorRotating::Rotate(Quaternion rotation) {
    StopRotatingRoutine();
    Face(rotation);
}

void ActorRotating::Rotate(Quaternion rotation, float duration) { RunRotationRoutine(rotation, duration); }

void ActorRotating::RunRotationRoutine(Quaternion rotation, float duration) {
    StopRotatingRoutine();
    _rotationRoutine = _routinesRunner.StartRoutine(RotationRoutine(rotation, duration));
}

void ActorRotating::OnAimChanged(bool isAiming) { _cameraMove.RecalculateSensitivity(isAiming); }

void ActorRotating::Face(Quaternion rotation) {
    // Keeps the first two angles and drops the roll.
    const Vector2 angles(Math::EulerAngles(rotation));
    _cameraMove.SetLookAngles(angles);
    _cameraMove.SetCenterLookAngles(angles);
}

Routine ActorRotating::RotationRoutine(Quaternion target, float duration) {
    const float finishTime = Time::Now() + duration;
    const float angle = Math::Angle(LookRotation(), target);
    while (Time::Now() < finishTime) {
        // A turn of 90 degrees in 0.75 seconds moves 2.4 degrees in a frame of 0.02. A duration of
        // zero skips the loop, and so the division.
        Face(Math::RotateTowards(LookRotation(), target, angle / duration * Time::Delta()));
        co_await NextFrame();
    }
    // Lands exactly on the target, whatever the frame times added up to.
    Face(target);
}

} // namespace player
