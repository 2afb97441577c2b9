/*
 * Drives the held gun's springs from what the actor does. A gun change swaps in that gun's physics
 * info, rebuilds the springs and centres the model on the pivot; the three Update overrides then
 * choose the motion state, advance the walk and push the look sway. They read _physicsInfo without
 * a check, so a gun must have been set before they run. The actor's movement, aim and look input
 * are polled from their controllers, and only the gun change arrives as an event.
 */
#include "player/motion/player_physic.h"

#include "foundation/sounds/sfx_manager.h"
#include "framework/extensions/extensions.h"
#include "player/controls/actor_aim_controller.h"
#include "player/loadout/player_guns_controller.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/weapons/configs/projectile_weapon_recoil_info.h"
#include "player/weapons/weapon.h"

namespace player {

namespace {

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
    // CenterPivotOn takes the first child without a check of its own.
    Require(!_pivot->Children().empty(), "the gun's root must be a child of the pivot");
}

void PlayerPhysic::OnCreate() {
    // Captured before the first gun change, because SetOffset hands this same transform on to be
    // offset.
    _originalRootPose = {GetTransform().LocalPosition(), GetTransform().LocalRotation()};
    _playerGunsController->GunChanged.Add(this, &PlayerPhysic::PlayerGunChanged);
    // A gun that is already in hand will not be announced to the new subscription, so it is taken
    // up here.
    if (Weapon* gun = _playerGunsController->CurrentGun()) PlayerGunChanged(*gun);
}

void PlayerPhysic::OnDestroy() {
    if (_playerGunsController) _playerGunsController->GunChanged.RemoveAll(this);
}

void PlayerPhysic::PlayerGunChanged(Weapon& gun) {
    _physicsInfo = gun.PhysicsInfo();
    // The old state belonged to the previous gun's info; clearing it makes UpdateState start the
    // new gun from idle.
    _currentState = nullptr;
    CreateSprings(*_pivot, _springController);
    AdjustRecoilSprings(gun.RecoilInfo().ViewModelRecoil.SpringData);

    CenterPivotOn(gun);
    SetOffset();
}

/// Shifts all that hangs on the pivot until the gun's own pivot lies on it, so that the springs turn the gun about that
/// point. Computing the shift lands the parts where taking them out to the parent, placing the pivot on the gun's and
/// hanging them back would, without moving anything between parents.
void PlayerPhysic::CenterPivotOn(const Weapon& gun) {
    framework::Extensions::ResetLocal(*_pivot, false);
    const Vector3 modelOffset = _pivot->Children().front()->LocalPosition();
    // The children must be in place before the shift is measured, since the gun's pivot is read at
    // its position in the world.
    for (Transform* child : _pivot->Children()) child->SetLocalPose(modelOffset, Math::Identity);
    const Vector3 shift =
        gun.Pivot() ? _pivot->InverseTransformPoint(gun.Pivot()->Position()) : GetTransform().LocalPosition();
    // With a model offset of z 0.3 and the gun's pivot found at z 0.5, the children go to z -0.2,
    // which brings that pivot to 0.
    for (Transform* child : _pivot->Children()) child->SetLocalPosition(modelOffset - shift);
}

const EquipmentMotionState& PlayerPhysic::WantedState() const {
    // Aiming wins over walking, so an actor carried along while aiming keeps the aim state.
    if (_aimController->IsAiming()) return _physicsInfo->AimState;
    return _actorMoving->IsRunning() ? _physicsInfo->WalkState : _physicsInfo->IdleState;
}

void PlayerPhysic::UpdateState() {
    if (!_currentState) TrySetState(_physicsInfo->IdleState);
    TrySetState(WantedState());
}

void PlayerPhysic::UpdateBob() {
    const bool stayed = std::exchange(_stays, !_actorMoving->IsRunning());
    if (_stays) return;
    // _lastStay is refreshed only while moving, so the difference is the length of the stand.
    // After a shorter one the next step waits for the cycle.
    if (stayed && Time::Now() - _lastStay > FRESH_START_SECONDS) ApplyStepForce();
    _lastStay = Time::Now();

    // At a speed of 10 a foot falls about every 0.31 seconds, which is pi / 10. The phase outlasts
    // a stop, so a walk resumes in mid-stride.
    if (_stepCycle.Advance(_visualizationSpeed * Time::StepLength())) ApplyStepForce();
    ApplyBob(_stepCycle.Phase);
}

void PlayerPhysic::UpdateSway() {
    // LateTick zeroes the current delta every frame, so the push uses the last one, which stays
    // until the next Look.
    _physicsInfo->Sway.Push(_positionSpring, _rotationSpring, _actorRotating->LastLookInputDelta(),
                            _aimController->IsAiming());
}

void PlayerPhysic::ApplyStepForce() {
    const EquipmentPhysics::StepForceModule& step = _physicsInfo->WalkStepForce;
    // Returning here also skips the sound and StepTaken, though the step cycle has already moved
    // on.
    if (!step.Enabled || _aimController->IsAiming()) return;
    step.PushAsStep(_positionSpring, _rotationSpring);
    _sfxManager->TryPlaySound3DAtTransformAndForget("Footstep", GetTransform());
    StepTaken();
}

} // namespace player
