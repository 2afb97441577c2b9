#include "player/motion/player_physic.h"

#include "foundation/sounds/sfx_manager.h"
#include "framework/extensions/extensions.h"
#include "player/controls/actor_aim_controller.h"
#include "player/loadout/player_guns_controller.h"
#include "player/motion/equipment_physics_info.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/weapons/configs/projectile_weapon_recoil_info.h"
#include "player/weapons/weapon.h"

namespace player {

namespace {

constexpr float RECOIL_LERP_SPEED = 25;
constexpr float BOB_POSITION_UNIT = 1e-5f;
/// Kicks into and out of aiming are this much softer.
constexpr float AIM_KICK_FACTOR = 0.15f;
/// After standing this long, the first step falls at once.
constexpr float FRESH_START_SECONDS = 1;

} // namespace

ENGINE_REGISTER(PlayerPhysic)

void PlayerPhysic::Construct(ActorMoving& actorMoving, ActorRotating& actorRotating,
                             PlayerGunsController& playerGunsController, ActorAimController& aimController,
                             foundation::SFXManager& sfxManager) {
    _actorMoving = actorMoving;
    _actorRotating = actorRotating;
    _playerGunsController = playerGunsController;
    _aimController = aimController;
    _sfxManager = sfxManager;
}

void PlayerPhysic::Validate() const {
    Require(_pivot && _pivot->Parent() == &GetTransform(), "_pivot must be a child of this object");
    Require(!_pivot->Children().empty(), "the gun's root must be a child of the pivot");
}

void PlayerPhysic::AdjustRecoilSprings(const SpringSettings& settings) {
    _posRecoilSpring.Adjust(settings.Position);
    _rotRecoilSpring.Adjust(settings.Rotation);
}

void PlayerPhysic::OnCreate() {
    _originalRootPose = {GetTransform().LocalPosition(), GetTransform().LocalRotation()};
    _playerGunsController->GunChanged.Add(this, &PlayerPhysic::PlayerGunChanged);
    if (Weapon* gun = _playerGunsController->CurrentGun()) PlayerGunChanged(*gun);
}

void PlayerPhysic::OnDestroy() {
    if (_playerGunsController) _playerGunsController->GunChanged.RemoveAll(this);
}

void PlayerPhysic::OnPhysicsStep() {
    if (!_weaponPhysicsInfo) return;
    _stateForce = {};
    if (!_currentState) TrySetState(_weaponPhysicsInfo->IdleState);
    TrySetState(WantedState());

    UpdateOffset();
    UpdateBob();
    UpdateSway();
    UpdateNoise();
    (_stateForce * _springController.SpringForceMultiplier).Push(_positionSpring, _rotationSpring);
    for (Spring* spring : Springs()) spring->PhysicsStep();
}

void PlayerPhysic::OnUpdate() {
    if (!_weaponPhysicsInfo) return;
    for (Spring* spring : Springs()) spring->FrameStep();
}

void PlayerPhysic::PlayerGunChanged(Weapon& gun) {
    _weaponPhysicsInfo = gun.PhysicsInfo();
    _currentState = nullptr;
    _positionSpring = {Spring::Type::OverrideLocalPosition, _pivot, Math::Zero, _springController.SpringLerpSpeed};
    _rotationSpring = {Spring::Type::OverrideLocalRotation, _pivot, Math::Zero, _springController.SpringLerpSpeed};
    _posRecoilSpring = {Spring::Type::AddToLocalPosition, _pivot, Math::Zero, RECOIL_LERP_SPEED};
    _rotRecoilSpring = {Spring::Type::AddToLocalRotation, _pivot, Math::Zero, RECOIL_LERP_SPEED};
    AdjustRecoilSprings(gun.RecoilInfo().ViewModelRecoil.SpringData);

    CenterPivotOn(gun);
    const auto& [positionOffset, rotationOffset] = _weaponPhysicsInfo->GeneralSettings;
    GetTransform().SetLocalPose(_originalRootPose.position + positionOffset,
                                Math::Euler(Math::EulerAngles(_originalRootPose.rotation) + rotationOffset));
}

/// Shifts all that hangs on the pivot until the gun's own pivot lies on it, so that the springs turn the gun about that
/// point.
void PlayerPhysic::CenterPivotOn(const Weapon& gun) {
    framework::Extensions::ResetLocal(*_pivot, false);
    const Vector3 modelOffset = _pivot->Children().front()->LocalPosition();
    for (Transform* child : _pivot->Children()) child->SetLocalPose(modelOffset, Math::Identity);
    const Vector3 shift =
        gun.Pivot() ? _pivot->InverseTransformPoint(gun.Pivot()->Position()) : GetTransform().LocalPosition();
    for (Transform* child : _pivot->Children()) child->SetLocalPosition(modelOffset - shift);
}

const EquipmentMotionState& PlayerPhysic::WantedState() const {
    if (_aimController->IsAiming()) return _weaponPhysicsInfo->AimState;
    return _actorMoving->IsRunning() ? _weaponPhysicsInfo->WalkState : _weaponPhysicsInfo->IdleState;
}

void PlayerPhysic::TrySetState(const EquipmentMotionState& state) {
    if (&state == _currentState) return;
    const auto factorFor = [this](const EquipmentMotionState* other) {
        return other == &_weaponPhysicsInfo->AimState ? AIM_KICK_FACTOR : 1.0f;
    };
    if (_currentState && !IsInEntryOffset()) {
        _rotationSpring.AddForce(_currentState->ExitForce * factorFor(&state));
        _positionSpring.AddForce(_currentState->PosExitForce * factorFor(&state));
    }
    const EquipmentMotionState* previous = std::exchange(_currentState, &state);
    _positionSpring.Adjust(state.SpringSettings.Position);
    _rotationSpring.Adjust(state.SpringSettings.Rotation);
    _changeToDefaultOffestTime = Time::Now() + state.EntryOffset.EntryOffsetDuration;
    _lerpedOffset = 0;
    _rotationSpring.AddForce(state.EnterForce * factorFor(previous));
    _positionSpring.AddForce(state.PosEnterForce * factorFor(previous));
}

bool PlayerPhysic::IsInEntryOffset() const {
    return _currentState->EntryOffset.Enabled && Time::Now() < _changeToDefaultOffestTime;
}

void PlayerPhysic::UpdateOffset() {
    if (!_currentState->Offset.Enabled) return;
    const EquipmentMotionState::EntryOffsetModule& entry = _currentState->EntryOffset;
    const EquipmentMotionState::OffsetModule& offset = IsInEntryOffset() ? entry.Offset : _currentState->Offset;
    float weight = 1;
    if (entry.Enabled && !IsInEntryOffset())
        weight = _lerpedOffset = Math::Lerp(_lerpedOffset, 1, Time::Delta() * entry.LerpToOffsetSpeed);
    _stateForce += offset.Force() * weight;
}

void PlayerPhysic::UpdateBob() {
    const bool stayed = std::exchange(_stays, !_actorMoving->IsRunning());
    if (_stays) return;
    if (stayed && Time::Now() - _lastStay > FRESH_START_SECONDS) ApplyStepForce();
    _lastStay = Time::Now();

    m_CurrentBobParam += _visualizationSpeed * Time::StepLength();
    if (!_firstStepTriggered && m_CurrentBobParam >= Math::Pi) {
        _firstStepTriggered = true;
        ApplyStepForce();
    }
    if (m_CurrentBobParam >= 2 * Math::Pi) {
        _firstStepTriggered = false;
        m_CurrentBobParam -= 2 * Math::Pi;
        ApplyStepForce();
    }

    _stateForce += _currentState->Bob.Force(m_CurrentBobParam, _springController, BOB_POSITION_UNIT);
}

void PlayerPhysic::UpdateSway() {
    _weaponPhysicsInfo->Sway.Push(_positionSpring, _rotationSpring, _actorRotating->LastLookInputDelta(),
                                  _aimController->IsAiming());
}

void PlayerPhysic::UpdateNoise() {
    const EquipmentMotionState::NoiseModule& noise = _currentState->Noise;
    if (noise.Enabled) _stateForce += noise.Force(noise.Sample());
}

void PlayerPhysic::ApplyStepForce() {
    const EquipmentPhysics::StepForceModule& step = _weaponPhysicsInfo->WalkStepForce;
    if (!step.Enabled || _aimController->IsAiming()) return;
    step.PushAsStep(_positionSpring, _rotationSpring);
    _sfxManager->TryPlaySound3DAtTransformAndForget("Footstep", GetTransform());
    StepTaken();
}

} // namespace player
