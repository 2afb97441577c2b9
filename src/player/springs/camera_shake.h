#pragma once

#include "engine/core/curve.h"
#include "prelude.h"

namespace player {

class Spring;

struct CameraShakeSettings {
    Vector3 PositionAmplitude{0};
    Vector3 RotationAmplitude{0};
    /// Over the elapsed share of the duration.
    Curve Decay = Curve::EaseInOut(0, 1, 1, 0);
    float Duration = 2;
    /// Radians a second.
    float Speed = 1;

    ENGINE_RECORD(CameraShakeSettings, (PositionAmplitude, RotationAmplitude, Decay, Duration, Speed))
};

/// One running shake, which pushes two springs in each physics step. The springs must outlive it.
class CameraShake {
public:
    CameraShake(const CameraShakeSettings& settings, Spring& positionSpring, Spring& rotationSpring, float scale);

    bool IsDone() const { return Time::Now() > m_EndTime; }
    void PhysicsStep();

private:
    /// A copy, since the gun that they came from may be unloaded while the camera still shakes.
    CameraShakeSettings m_Settings;
    Spring* m_PositionSpring;
    Spring* m_RotationSpring;
    float m_Scale;
    Vector3 m_Signs;
    float m_EndTime;
};

} // namespace player
