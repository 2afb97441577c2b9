#pragma once

#include "framework/camera/easer.h"
#include "framework/entities/player.h"

namespace framework {

struct HeightChangeState {
    float CameraOffset = 0;
    EasingOptions Easing;

    ENGINE_RECORD(HeightChangeState, (CameraOffset, Easing))
};

/// Lowers the camera's root while the player crouches or lies prone.
class RootHeightHandler final : public PlayerComponent {
public:
    /// None stands up, along the curve of the way down.
    void OnControllerHeightChange(const HeightChangeState* state);

private:
    void OnStart() override;
    void Follow(Activity<>& activity, const HeightChangeState& state);
    Routine SetOffsetRoutine(float target);

    HeightChangeState m_CrouchState;
    HeightChangeState m_ProneState;

    const HeightChangeState* m_CurrentState = nullptr;
    float m_CurrentOffsetOnY = 0;
    float m_InitialHeight = 0;
    Easer m_HeightEaser;

    ENGINE_COMPONENT(RootHeightHandler, (PlayerComponent), (m_CrouchState, m_ProneState))
};

} // namespace framework
