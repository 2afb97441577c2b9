#pragma once

#include "framework/entities/player.h"

namespace engine {
class Camera;
} // namespace engine

namespace framework {

struct FOVCameraState {
    /// Degrees a second.
    float FOVSetSpeed = 30;
    /// Degrees from the left edge to the right.
    float TargetFOV = 90;

    ENGINE_RECORD(FOVCameraState, (FOVSetSpeed, TargetFOV))
};

/// Eases the field of view to that of the activity that started last, and back to idle when any of them stops.
class CameraFOVHandler final : public PlayerComponent {
public:
    void OnEntityStart() override;
    void ChangeFOVState(const FOVCameraState& state);

private:
    void Follow(Activity<>& activity, const FOVCameraState& state);
    Routine SetFOVRoutine(FOVCameraState state);

    float m_GlobalFOVMod = 1;
    FOVCameraState m_IdleCameraFOV;
    FOVCameraState m_CrouchCameraFOV;
    FOVCameraState m_RunCameraFOV;
    FOVCameraState m_ProneCameraFOV;
    FOVCameraState m_AimCameraFOV;

    Ref<Camera> m_PlayerCam;
    RoutineHandle m_FOVSetter;

    ENGINE_COMPONENT(CameraFOVHandler, (PlayerComponent),
                     (m_GlobalFOVMod, m_IdleCameraFOV, m_CrouchCameraFOV, m_RunCameraFOV, m_ProneCameraFOV,
                      m_AimCameraFOV))
};

} // namespace framework
