#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace player {

class ActorAimController;
class CameraMove;

/// Hands the finger's input to the camera once a frame, and turns the view by itself on the way to a checkpoint.
class ActorRotating final : public Object, public ILateTickable, public IInitializable, public IDisposable {
public:
    ActorRotating(CameraMove& cameraMove, ActorAimController& aimController,
                  foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void LateTick() override;
    void Dispose() override;

    bool IsRotating() const { return static_cast<bool>(_rotationRoutine); }
    Quaternion LookRotation() const;
    /// This frame's.
    Vector2 LookInputDelta() const { return _lookInputDelta; }
    /// Kept until the look is reset.
    Vector2 LastLookInputDelta() const { return _lastLookInputDelta; }

    /// A second call in a frame replaces the first.
    void Look(Vector2 delta) { _lookInputDelta = _lastLookInputDelta = delta; }
    void ResetLook() { Look(Vector2(0)); }

    // Both take the centre of the look window along, and replace a turn that is under way.
    void Rotate(Quaternion rotation);
    void Rotate(Quaternion rotation, float duration);

private:
    void OnAimChanged(bool isAiming);
    void RunRotationRoutine(Quaternion rotation, float duration);
    void StopRotatingRoutine() { _rotationRoutine.Stop(); }
    void Face(Quaternion rotation);
    Routine RotationRoutine(Quaternion target, float duration);

    CameraMove& _cameraMove;
    ActorAimController& _aimController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _rotationRoutine;
    Vector2 _lookInputDelta{0};
    Vector2 _lastLookInputDelta{0};
};

} // namespace player
