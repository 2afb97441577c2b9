/*
 * Connects the player's hub to the spring-driven camera motion. OnCreate subscribes to the events
 * that act on the springs, UpdateSway pushes them by look input and velocity, and WantedState
 * picks the preset's state for the current movement. Each step event also flips m_LastFootDown,
 * from which the bob phase is computed.
 */
#include "framework/camera/camera_physics_handler.h"

namespace framework {

ENGINE_REGISTER(CameraPhysicsHandler)

void CameraPhysicsHandler::OnCreate() {
    CreateSprings(GetTransform());
    Player* player = GetPlayer();
    if (!player) return SetEnabled(false);
    player->FallImpact.AddListener(this, &CameraPhysicsHandler::OnFallImpact);
    player->Jump.AddStartListener(this, &CameraPhysicsHandler::On_Jump);
    player->MoveCycleEnded.AddListener(this, &CameraPhysicsHandler::On_StepTaken);
    player->ChangeHealth.AddListener(this, &CameraPhysicsHandler::OnPlayerHealthChanged);
    player->Death.AddListener(this, [this] { PhysicsEnabled = false; });
    player->Respawn.AddListener(this, &CameraPhysicsHandler::OnPlayerRespawn);
    ShakeManager::ShakeEvent().AddListener(this, &CameraPhysicsHandler::OnShakeEvent);
}

void CameraPhysicsHandler::UpdateSway() {
    const Player& player = *GetPlayer();
    const auto& sway = m_CameraPhysicsPreset->Sway;
    const float strength = sway.Strength(IsAiming());
    // On the ground strength counts twice. With strength 1 and a fall velocity of -10 the push is
    // 0.2 * -10 = -2 in the air and 15 times that, -30, when grounded.
    const float fall = strength * 0.2f * player.FallVelocity() * (player.IsGrounded.Get() ? 15 * strength : 1);
    const Vector3 velocity(player.Velocity.Get().x, player.FallVelocity(), 0);
    sway.Push(m_PositionSpring, m_RotationSpring, player.LookInput.Get(), IsAiming(), fall);
    sway.PushStrafe(m_PositionSpring, m_RotationSpring, GetTransform().InverseTransformDirection(velocity), IsAiming());
}

const player::CameraMotionState& CameraPhysicsHandler::WantedState() const {
    const Player& player = *GetPlayer();
    // The order decides when activities overlap: a moving run wins over a crouch, while a run
    // without movement falls through to the later checks.
    if (player.Run.Active() && player.IsMoving()) return m_CameraPhysicsPreset->RunState;
    if (player.Crouch.Active()) return m_CameraPhysicsPreset->CrouchState;
    if (player.Prone.Active()) return m_CameraPhysicsPreset->ProneState;
    if (player.Walk.Active() && player.IsMoving()) return m_CameraPhysicsPreset->WalkState;
    return m_CameraPhysicsPreset->IdleState;
}

void CameraPhysicsHandler::On_StepTaken() {
    if (GetPlayer()->IsMoving()) ApplyStepForce();
    // Flips even when no force was applied, because NextBobPhase adds it to the move cycle: a
    // cycle of 0.5 gives 0.5 Pi on one foot and 1.5 Pi on the other.
    m_LastFootDown = 1 - m_LastFootDown;
}

} // namespace framework
