#pragma once

#include "framework/entities/player.h"
#include "player/motion/camera_motion.h"

namespace framework {

namespace ShakeManager {

/// Anything may send on it; every player camera in reach shakes.
inline Message<const player::ShakeEventData&>& ShakeEvent() { return Global<Message<const player::ShakeEventData&>>(); }

} // namespace ShakeManager

/// Moves its object, which carries the camera, on springs by what the player's hub reports.
class CameraPhysicsHandler final : public PlayerComponent, public player::CameraMotion {
    void OnCreate() override;
    void OnPhysicsStep() override { StepSprings(); }
    void OnLateUpdate() override { ShowSprings(); }

    void UpdateState() override { TrySetState(m_StateToVisualize ? *m_StateToVisualize : WantedState()); }
    void UpdateSway() override;
    bool IsAiming() const override { return GetPlayer()->Aim.Active(); }
    bool HoldsOffset() const override { return m_CurrentState->Offset.Enabled && !GetPlayer()->Reload.Active(); }
    float NextBobPhase(float) const override { return (GetPlayer()->MoveCycle.Get() + m_LastFootDown) * Math::Pi; }

    const player::CameraMotionState& WantedState() const;
    void On_StepTaken();

    /// 0 or 1.
    int m_LastFootDown = 0;

    ENGINE_COMPONENT(CameraPhysicsHandler, (PlayerComponent, player::CameraMotion), ())
};

} // namespace framework
