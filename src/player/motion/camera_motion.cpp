/*
 * Adds up the pushes on a first-person camera and lets eight springs turn them into movement. In a
 * physics step the current state's offset, bob, sway and noise are gathered into one force and
 * pushed on the state springs, then all springs step, then the shakes. In a frame the springs are
 * shown and delayed forces that have come due are pushed. Hits, falls and delayed forces have
 * springs apart from the state's, as do recoil and shakes, so a change of state does not retune
 * them.
 */
#include "player/motion/camera_motion.h"

#include "engine/core/random.h"
#include "framework/entities/damage_info.h"

namespace player {
namespace {

constexpr float LERP_SPEED = 25;
constexpr float BOB_POSITION_UNIT = 1e-4f;
/// In the framework's health points: a lighter hit is not felt, and a full one gives the preset's whole force.
constexpr float LIGHTEST_FELT_HIT = 8;
constexpr float FULL_HIT = 80;

} // namespace

void CameraMotion::PlayDelayedCameraForces(std::span<const DelayedCameraForce> forces, float speed) {
    // A higher speed shortens the wait: a delay of 0.5 s at speed 2 is due 0.25 s from now. The
    // speed must not be 0.
    for (const DelayedCameraForce& force : forces)
        m_QueuedCamForces.push_back({force, Time::Now() + force.Delay / speed});
}

void CameraMotion::DoShake(const CameraShakeSettings& shake, float scale) {
    m_Shakes.emplace_back(shake, m_PositionShakeSpring, m_RotationShakeSpring, scale);
}

void CameraMotion::AddExplosionShake(float scale) {
    if (m_CameraPhysicsPreset) DoShake(m_CameraPhysicsPreset->CameraShakes.ExplosionShake, scale);
}

void CameraMotion::AdjustRecoilSprings(const SpringSettings& settings) {
    m_PositionSpring_Recoil.Adjust(settings.Position);
    m_RotationSpring_Recoil.Adjust(settings.Rotation);
}

void CameraMotion::SetStateToVisualize(const CameraMotionState* state, float speed) {
    m_StateToVisualize = state;
    m_VisualizationSpeed = speed;
    m_MovingBob.Phase = 0;
}

void CameraMotion::OnPlayerRespawn() {
    PhysicsEnabled = true;
    ResetSprings();
}

void CameraMotion::ResetSprings() {
    for (Spring* spring : Springs()) spring->Reset();
}

void CameraMotion::OnShakeEvent(const ShakeEventData& shake) {
    if (shake.ShakeType != ShakeType::Explosion) return;
    const float distanceSquared = Math::SqrLength(m_Moved->Position() - shake.Position);
    const float radiusSquared = shake.Radius * shake.Radius;
    // Falls off with the square of the distance: at half the radius 1 - 0.25 = 0.75 of the scale
    // is left.
    if (distanceSquared < radiusSquared) AddExplosionShake((1 - distanceSquared / radiusSquared) * shake.Scale);
}

void CameraMotion::OnPlayerHealthChanged(const framework::DamageInfo& info) {
    if (!m_CameraPhysicsPreset || info.Delta >= -LIGHTEST_FELT_HIT) return;
    const SimpleSpringForce& force = m_CameraPhysicsPreset->GetHitForce;
    const Vector3 direction =
        info.HitDirection == Math::Zero ? Random::OnUnitSphere() : Math::Normalized(info.HitDirection);
    // The spring moves the local position, so the world direction is turned into local space. A
    // loss of 40 gives 40 / 80 = 0.5 of the force; there is no cap, so 160 gives 2.
    AddPositionForce(m_Moved->InverseTransformVector(direction * -info.Delta / FULL_HIT) * force.PosForce);
    AddRotationForce(Random::OnUnitSphere() * force.RotForce);
}

void CameraMotion::OnFallImpact(float impactVelocity) {
    if (!m_CameraPhysicsPreset) return;
    // The names bind by order of declaration in FallImpactModule, so swapping its two forces there
    // would swap push and turn here without an error.
    const auto& [range, push, turn] = m_CameraPhysicsPreset->FallImpact;
    const float speed = std::abs(impactVelocity);
    // range.x is only a threshold: with a range of 2 to 10, a speed of 2 does nothing, 3 gives 0.3
    // and 10 or more gives 1.
    if (speed <= range.x) return;
    const float strength = Math::Clamp01(speed / range.y);
    AddPositionForce(m_Moved->InverseTransformVector(push.Force) * strength, push.Distribution);
    AddRotationForce(turn.Force * strength, turn.Distribution);
}

void CameraMotion::On_Jump() {
    if (m_CameraPhysicsPreset) m_CameraPhysicsPreset->Jump.PushAsJump(m_PositionSpring, m_RotationSpring);
}

// Replaces all eight springs and so drops earlier tuning. It has to run before TrySetState, which
// would not tune them again for the same state.
void CameraMotion::CreateSprings(Transform& moved) {
    m_Moved = moved;
    const auto makeSpring = [&moved](Spring::Type type, float lerpSpeed = LERP_SPEED) {
        Spring spring(type, &moved, Math::Zero, lerpSpeed);
        spring.Adjust(Spring::Data::Default());
        return spring;
    };
    using enum Spring::Type;
    m_PositionSpring = makeSpring(OverrideLocalPosition);
    m_RotationSpring = makeSpring(OverrideLocalRotation);
    m_PositionSpring_Force = makeSpring(AddToLocalPosition);
    m_RotationSpring_Force = makeSpring(AddToLocalRotation);
    m_PositionSpring_Recoil = makeSpring(AddToLocalPosition, m_SpringController.SpringLerpSpeed);
    m_RotationSpring_Recoil = makeSpring(AddToLocalRotation, m_SpringController.SpringLerpSpeed);
    m_PositionShakeSpring = makeSpring(AddToLocalPosition);
    m_RotationShakeSpring = makeSpring(AddToLocalRotation);

    if (!m_CameraPhysicsPreset) return;
    m_PositionShakeSpring.Adjust(m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings.Position);
    m_RotationShakeSpring.Adjust(m_CameraPhysicsPreset->CameraShakes.ShakeSpringSettings.Rotation);
}

void CameraMotion::StepSprings() {
    if (!PhysicsEnabled) return;
    if (m_CameraPhysicsPreset) ApplyStateForces();
    for (Spring* spring : Springs()) spring->PhysicsStep();
    UpdateShakes();
}

void CameraMotion::UpdateShakes() {
    std::erase_if(m_Shakes, [](const CameraShake& shake) { return shake.IsDone(); });
    for (CameraShake& shake : m_Shakes) shake.PhysicsStep();
}

// Forces that come due while physics is off stay queued and are pushed in the first frame after it
// is on again.
void CameraMotion::ShowSprings() {
    if (!PhysicsEnabled) return;
    for (Spring* spring : Springs()) spring->FrameStep();
    ApplyDueForces();
}

void CameraMotion::TrySetState(const CameraMotionState& state) {
    if (&state == m_CurrentState) return;
    if (m_CurrentState) PlayDelayedCameraForces(m_CurrentState->ExitForces);
    m_PositionSpring.Adjust(state.SpringSettings.Position);
    m_RotationSpring.Adjust(state.SpringSettings.Rotation);
    PlayDelayedCameraForces(state.EnterForces);
    m_CurrentState = &state;
}

void CameraMotion::ApplyStepForce() {
    if (m_CurrentState && !IsAiming()) m_CurrentState->StepForce.PushAsStep(m_PositionSpring, m_RotationSpring);
}

// The overriding pair goes first: after the adding ones it would wipe out what they wrote.
std::array<Spring*, 8> CameraMotion::Springs() {
    return {&m_PositionSpring,        &m_RotationSpring,        &m_PositionSpring_Force, &m_RotationSpring_Force,
            &m_PositionSpring_Recoil, &m_RotationSpring_Recoil, &m_PositionShakeSpring,  &m_RotationShakeSpring};
}

void CameraMotion::ApplyStateForces() {
    m_StateForce = {};
    // Must leave m_CurrentState set, as the modules below read it unchecked.
    UpdateState();
    UpdateOffset();
    UpdateMovementBob();
    UpdateStationaryBob();
    UpdateSway();
    UpdateNoise();
    (m_StateForce * m_SpringController.SpringForceMultiplier).Push(m_PositionSpring, m_RotationSpring);
}

// The offset's Enabled flag is not consulted.
void CameraMotion::UpdateOffset() {
    if (HoldsOffset()) m_StateForce += m_CurrentState->Offset.Force();
}

void CameraMotion::UpdateMovementBob() {
    if (!m_CurrentState->Bob.Enabled) return;
    // The preview drives the phase by itself: at speed 4 and a step length of 0.02 s it hands
    // Advance 4 * 0.02 * 2 = 0.16.
    if (!m_StateToVisualize) {
        m_MovingBob.Phase = NextBobPhase(m_MovingBob.Phase);
    } else if (m_MovingBob.Advance(m_VisualizationSpeed * Time::StepLength() * 2)) {
        ApplyStepForce();
    }
    m_StateForce += m_CurrentState->Bob.Force(m_MovingBob.Phase, m_SpringController, BOB_POSITION_UNIT);
}

void CameraMotion::UpdateStationaryBob() {
    if (!IsAiming()) return;
    const EquipmentMotionState::BobModule& bob = m_CameraPhysicsPreset->AimState.Bob;
    // Wrapping at a full turn keeps the number small, and the cosines of once and twice the phase
    // join there without a jump: 6.2 + 0.2 = 6.4 becomes about 0.117.
    m_CurrentStaticBobParam = Math::Repeat(m_CurrentStaticBobParam + bob.BobSpeed * Time::StepLength(), 2 * Math::Pi);
    m_StateForce += bob.Force(m_CurrentStaticBobParam, m_SpringController, BOB_POSITION_UNIT) * AimHeadbobMod;
}

void CameraMotion::UpdateNoise() {
    if (!m_CurrentState->Noise.Enabled) return;
    const Vector3 sample = m_CurrentState->Noise.Sample();
    // Aiming swaps only the amplitudes; the current state still decides whether there is noise and
    // how it is sampled.
    const EquipmentMotionState::NoiseModule& amplitudes =
        IsAiming() ? m_CameraPhysicsPreset->AimState.Noise : m_CurrentState->Noise;
    m_StateForce += amplitudes.Force(sample);
}

void CameraMotion::ApplyDueForces() {
    const auto isDue = [](const QueuedCameraForce& queued) { return Time::Now() >= queued.PlayTime; };
    for (const QueuedCameraForce& queued : m_QueuedCamForces) {
        if (isDue(queued)) m_RotationSpring_Force.AddForce(queued.DelayedForce.Force);
    }
    std::erase_if(m_QueuedCamForces, isDue);
}

} // namespace player
