/*
 * Holds the tunable modules and the state that carries the player's movement from one frame to the
 * next. The update turns input into a wanted velocity, blends the stored one towards it and hands
 * that to the controller. The stance, run and jump tryers share this state with the update, above
 * all the current movement state, which sets both speed and step length.
 */
#pragma once

#include "framework/entities/player.h"
#include "framework/movement/movement_modules.h"

namespace engine {
class CharacterController;
} // namespace engine

namespace framework {

/// Moves the player's body by the hub's move input, and approves running, jumping, crouching and lying prone.
class PlayerMovement final : public PlayerComponent {
public:
    /// Of the last thing touched.
    Vector3 SurfaceNormal{0};
    /// Of the standing body.
    float DefaultHeight = 0;

    bool IsGrounded() const;
    Vector3 Velocity() const;
    float SlopeLimit() const;

    // The controller is used without a check for null throughout, so it has to be set.
    void Validate() const override { Require(m_Controller, "m_Controller is needed"); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGroundedChanged(bool isGrounded);

    void Move();
    void Land();
    Vector3 TargetVelocity() const;
    void UpdateAirborne(Vector3 target);
    void UpdateGrounded(Vector3 target);
    void UpdateActivities(Vector3 target);
    void UpdateSliding(float slope);
    void UpdateStepCycle();

    bool TryRun();
    bool TryJump();
    void ApproveStance(Activity<>& stance, const LowerHeightStateModule& state, Activity<>& otherStance);
    /// None stands up.
    bool TryChangeHeight(const LowerHeightStateModule* state);
    bool HasHeadRoom(float height) const;

    Ref<CharacterController> m_Controller;
    // Used for the head room check, not for the search for ground on creation.
    LayerMask m_ObstacleCheckMask = LayerMask::Everything();
    // A positive amount, subtracted from the vertical speed.
    float m_Gravity = 20;
    CoreMovementModule m_CoreMovement;
    MovementStateModule m_RunState;
    LowerHeightStateModule m_CrouchState;
    LowerHeightStateModule m_ProneState;
    JumpStateModule m_JumpState;
    SlidingStateModule m_SlidingState;

    /// None is walking.
    const MovementStateModule* m_CurrentMovementState = nullptr;
    // Its y is the vertical speed, which Land reports as the strength of the impact.
    Vector3 m_DesiredVelocityLocal{0};
    /// In the world's space.
    Vector3 m_SlideVelocity{0};
    bool m_PreviouslyGrounded = false;
    float m_LastLandTime = 0;
    // A time, compared with the clock before each change of height.
    float m_NextTimeCanChangeHeight = 0;
    float m_DistMovedSinceLastCycleEnded = 0;
    float m_CurrentStepLength = 0;

    ENGINE_COMPONENT(PlayerMovement, (PlayerComponent),
                     (m_Controller, m_ObstacleCheckMask, m_Gravity, m_CoreMovement, m_RunState, m_CrouchState,
                      m_ProneState, m_JumpState, m_SlidingState))
};

} // namespace framework
