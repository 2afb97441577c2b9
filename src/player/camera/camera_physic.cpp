#include "player/camera/camera_physic.h"

#include "engine/core/random.h"
#include "framework/entities/damage_info.h"
#include "player/controls/actor_aim_controller.h"
#include "player/loadout/player_guns_controller.h"
#include "player/motion/player_physic.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

namespace {

constexpr float LERP_SPEED = 25;
constexpr float BOB_POSITION_UNIT = 1e-4f;
constexpr float FULL_TURN = 2 * Math::Pi;
/// In the framework's health points: a lighter hit is not felt, and a full one gives the preset's whole force.
constexpr float LIGHTEST_FELT_HIT = 8;
constexpr float FULL_HIT = 80;

} // namespace

ENGINE_REGISTER(CameraPhysic)

void CameraPhysic::Construct(ActorMoving& actorMoving, ActorRotating& actorRotating, PlayerPhysic& playerPhysic,
                             PlayerGunsController& playerGunsController, ActorAimController& aimController) {
    _actorMoving = actorMoving;
    _actorRotating = actorRotating;
    _playerPhysic = playerPhysic;
    _playerGunsController = playerGunsController;
    _aimController = aimController;
}

void CameraPhysic::Validate() const {
    Require(m_CameraPhysicsPreset && _cameraPoint, "m_CameraPhysicsPreset and _cameraPoint are needed");
    Require(_cameraPoint->LocalPosition() == Math::Zero, "the springs hold _cameraPoint at its parent's origin");
}

void CameraPhysic::AddRotationForce(Vector3 force, int distribution) {
    m_RotationSpring_Force.AddForce(force, distribution);
}

void CameraPhysic::AddPositionForce(Vector3 force, int distribution) {
    m_PositionSpring_Force.AddForce(force, distribution);
}

void CameraPhysic::DoShake(const CameraShakeSettings& shake, float scale) {
    m_Shakes.emplace_back(shake, m_PositionShakeSpring, m_RotationShakeSpring, scale);
}

void CameraPhysic::AddExplosionShake(float scale) {
    DoShake(m_CameraPhysicsPreset->CameraShakes.ExplosionShake, scale);
}

void CameraPhysic::AdjustRecoilSprings(const SpringSettings& settings) {
    m_PositionSpring_Recoil.Adjust(settings.Position);
    m_RotationSpring_Recoil.Adjust(settings.Rotation);
}

void CameraPhysic::SetStateToVisualize(const CameraMotionState* state, float speed) {
    m_StateToVisualize = state;
    m_VisualizationSpeed = speed;
    m_CurrentMovingBobParam = 0;
}

void CameraPhysic::OnPlayerRespawn() {
    PhysicsEnabled = true;
    for (Spring* spring : Springs()) spring->Reset();
}

void CameraPhysic::OnShakeEvent(const ShakeEventData& shake) {
    if (shake.ShakeType != ShakeType::Explosion) return;
    const float distanceSquared = Math::SqrLength(_cameraPoint->Position() - shake.Position);
    const float radiusSquared = shake.Radius * shake.Radius;
    if (distanceSquared < radiusSquared) AddExplosionShake((1 - distanceSquared / radiusSquared) * shake.Scale);
}

void CameraPhysic::OnPlayerHealthChanged(const framework::DamageInfo& info) {
    if (info.Delta >= -LIGHTEST_FELT_HIT) return;
    const SimpleSpringForce& force = m_CameraPhysicsPreset->GetHitForce;
    const Vector3 direction =
        info.HitDirection == Math::Zero ? Random::OnUnitSphere() : Math::Normalized(info.HitDirection);
    AddPositionForce(_cameraPoint->InverseTransformVector(direction * -info.Delta / FULL_HIT) * force.PosForce);
    AddRotationForce(Random::OnUnitSphere() * force.RotForce);
}

void CameraPhysic::OnFallImpact(float impactVelocity) {
    const auto& [range, push, turn] = m_CameraPhysicsPreset->FallImpact;
    const float speed = std::abs(impactVelocity);
    if (speed <= range.x) return;
    const float strength = Math::Clamp01(speed / range.y);
    AddPositionForce(_cameraPoint->InverseTransformVector(push.Force) * strength, push.Distribution);
    AddRotationForce(turn.Force * strength, turn.Distribution);
}

void CameraPhysic::On_Jump() {
    if (!m_CameraPhysicsPreset || !m_CameraPhysicsPreset->Jump.Enabled) return;
    m_PositionSpring.AddForce(m_CameraPhysicsPreset->Jump.PositionForce * 0.01f);
    m_RotationSpring.AddForce(m_CameraPhysicsPreset->Jump.RotationForce * 0.1f);
}

void CameraPhysic::OnCreate() {
    const auto makeSpring = [this](Spring::Type type, float lerpSpeed = LERP_SPEED) {
        Spring spring(type, _cameraPoint, Math::Zero, lerpSpeed);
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

void CameraPhysic::OnStart() {
    _playerGunsController->GunChanged.Add(this, &CameraPhysic::PlayerGunChanged);
    _playerPhysic->StepTaken.Add(this, &CameraPhysic::ApplyStepForce);
}

void CameraPhysic::OnDestroy() {
    if (_playerGunsController) _playerGunsController->GunChanged.RemoveAll(this);
    if (_playerPhysic) _playerPhysic->StepTaken.RemoveAll(this);
}

void CameraPhysic::OnPhysicsStep() {
    if (!PhysicsEnabled) return;
    if (m_CameraPhysicsPreset) ApplyStateForces();
    for (Spring* spring : Springs()) spring->PhysicsStep();
    UpdateShakes();
}

void CameraPhysic::OnLateUpdate() {
    if (!PhysicsEnabled) return;
    for (Spring* spring : Springs()) spring->FrameStep();
    ApplyDueForces();
}

std::array<Spring*, 8> CameraPhysic::Springs() {
    return {&m_PositionSpring,        &m_RotationSpring,        &m_PositionSpring_Force, &m_RotationSpring_Force,
            &m_PositionSpring_Recoil, &m_RotationSpring_Recoil, &m_PositionShakeSpring,  &m_RotationShakeSpring};
}

void CameraPhysic::ApplyStateForces() {
    if (!m_CurrentState) TrySetState(m_CameraPhysicsPreset->IdleState);
    TrySetState(_actorMoving->IsRunning() ? m_CameraPhysicsPreset->RunState : m_CameraPhysicsPreset->IdleState);

    m_StateForce = m_CurrentState->Offset.Force();
    UpdateMovementBob();
    UpdateStationaryBob();
    UpdateSway();
    UpdateNoise();
    (m_StateForce * m_SpringController.SpringForceMultiplier).Push(m_PositionSpring, m_RotationSpring);
}

void CameraPhysic::TrySetState(const CameraMotionState& state) {
    if (&state == m_CurrentState) return;
    if (m_CurrentState) PlayDelayedCameraForces(m_CurrentState->ExitForces);
    m_PositionSpring.Adjust(state.SpringSettings.Position);
    m_RotationSpring.Adjust(state.SpringSettings.Rotation);
    PlayDelayedCameraForces(state.EnterForces);
    m_CurrentState = &state;
}

void CameraPhysic::UpdateMovementBob() {
    if (!m_CurrentState->Bob.Enabled) return;
    if (m_StateToVisualize) {
        AdvancePreviewBob();
    } else {
        m_CurrentMovingBobParam = Math::Repeat(m_CurrentMovingBobParam + Math::Pi, FULL_TURN);
    }
    m_StateForce += m_CurrentState->Bob.Force(m_CurrentMovingBobParam, m_SpringController, BOB_POSITION_UNIT);
}

void CameraPhysic::AdvancePreviewBob() {
    m_CurrentMovingBobParam += m_VisualizationSpeed * Time::StepLength() * 2;
    if (m_CurrentMovingBobParam < (m_FirstStepTriggered ? FULL_TURN : Math::Pi)) return;
    if (m_FirstStepTriggered) m_CurrentMovingBobParam -= FULL_TURN;
    m_FirstStepTriggered = !m_FirstStepTriggered;
    ApplyStepForce();
}

void CameraPhysic::UpdateStationaryBob() {
    if (!_aimController->IsAiming()) return;
    const EquipmentMotionState::BobModule& bob = m_CameraPhysicsPreset->AimState.Bob;
    m_CurrentStaticBobParam = Math::Repeat(m_CurrentStaticBobParam + bob.BobSpeed * Time::StepLength(), FULL_TURN);
    m_StateForce += bob.Force(m_CurrentStaticBobParam, m_SpringController, BOB_POSITION_UNIT) * AimHeadbobMod;
}

void CameraPhysic::UpdateSway() {
    m_CameraPhysicsPreset->Sway.Push(m_PositionSpring, m_RotationSpring, _actorRotating->LastLookInputDelta(),
                                     _aimController->IsAiming());
}

void CameraPhysic::UpdateNoise() {
    if (!m_CurrentState->Noise.Enabled) return;
    const Vector3 sample = m_CurrentState->Noise.Sample();
    const EquipmentMotionState::NoiseModule& amplitudes =
        _aimController->IsAiming() ? m_CameraPhysicsPreset->AimState.Noise : m_CurrentState->Noise;
    m_StateForce += amplitudes.Force(sample);
}

void CameraPhysic::UpdateShakes() {
    std::erase_if(m_Shakes, [](const CameraShake& shake) { return shake.IsDone(); });
    for (CameraShake& shake : m_Shakes) shake.PhysicsStep();
}

void CameraPhysic::ApplyStepForce() {
    if (!m_CurrentState || !m_CurrentState->StepForce.Enabled || _aimController->IsAiming()) return;
    m_CurrentState->StepForce.PushAsStep(m_PositionSpring, m_RotationSpring);
}

void CameraPhysic::PlayDelayedCameraForces(std::span<const DelayedCameraForce> forces, float speed) {
    for (const DelayedCameraForce& force : forces)
        m_QueuedCamForces.push_back({force, Time::Now() + force.Delay / speed});
}

void CameraPhysic::ApplyDueForces() {
    const auto isDue = [](const QueuedCameraForce& queued) { return Time::Now() >= queued.PlayTime; };
    for (const QueuedCameraForce& queued : m_QueuedCamForces) {
        if (isDue(queued)) m_RotationSpring_Force.AddForce(queued.DelayedForce.Force);
    }
    std::erase_if(m_QueuedCamForces, isDue);
}

void CameraPhysic::PlayerGunChanged(Weapon& gun) {
    m_QueuedCamForces.clear();
    if (_gun) _gun->Clip().ReloadingStarted.RemoveAll(this);
    _gun = gun;
    gun.Clip().ReloadingStarted.Add(this, &CameraPhysic::OnReloadingStarted);
}

void CameraPhysic::OnReloadingStarted() {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = _gun->WeaponInfo().Reloading;
    const float speed = _gun->Config().ReloadingConfig().ReloadingSpeedMult();
    PlayDelayedCameraForces(reloading.ReloadStartCamForces, speed);
    PlayDelayedCameraForces(_gun->Clip().IsEmpty() ? reloading.EmptyReloadLoopCamForces : reloading.ReloadLoopCamForces,
                            speed);
    PlayDelayedCameraForces(reloading.ReloadEndCamForces, speed);
}

} // namespace player
