/*
 * Feeds the camera's springs with what the player does: running or not picks the state, look input
 * and aiming push the sway, and steps and reloads add forces. It follows the held gun through
 * GunChanged and moves its ReloadingStarted subscription from the old clip to the new one. The
 * springs and the queue of delayed forces come from CameraMotion, which calls back into the
 * overrides here.
 */
#include "player/camera/camera_physic.h"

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

void CameraPhysic::OnStart() {
    _playerGunsController->GunChanged.Add(this, &CameraPhysic::PlayerGunChanged);
    _playerPhysic->StepTaken.Add(this, &CameraPhysic::ApplyStepForce);
}

void CameraPhysic::OnDestroy() {
    // Both references are empty until Construct, so an object destroyed before that has nothing to
    // unsubscribe from.
    if (_playerGunsController) _playerGunsController->GunChanged.RemoveAll(this);
    if (_playerPhysic) _playerPhysic->StepTaken.RemoveAll(this);
}

void CameraPhysic::UpdateState() {
    // Until there is a state, idle is tried first, even for a player who is already running; the
    // next call then asks for the one that fits.
    if (!m_CurrentState) TrySetState(m_CameraPhysicsPreset->IdleState);
    TrySetState(_actorMoving->IsRunning() ? m_CameraPhysicsPreset->RunState : m_CameraPhysicsPreset->IdleState);
}

bool CameraPhysic::IsAiming() const { return _aimController->IsAiming(); }

void CameraPhysic::UpdateSway() {
    m_CameraPhysicsPreset->Sway.Push(m_PositionSpring, m_RotationSpring, _actorRotating->LastLookInputDelta(),
                                     _aimController->IsAiming());
}

void CameraPhysic::PlayerGunChanged(Weapon& gun) {
    // Forces still queued may come from the old gun's reload and must not go on playing with the
    // new gun in hand.
    ClearQueuedCamForces();
    // This has to come before _gun is replaced, as the old clip is reached through it. If the same
    // gun is announced again, removing and then adding leaves one subscription, so a reload is not
    // played twice.
    if (_gun) _gun->Clip().ReloadingStarted.RemoveAll(this);
    _gun = gun;
    gun.Clip().ReloadingStarted.Add(this, &CameraPhysic::OnReloadingStarted);
}

// Hands over the start, loop and end forces together as the reload begins, all with the gun's own
// speed factor.
void CameraPhysic::OnReloadingStarted() {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = _gun->WeaponInfo().Reloading;
    const float speed = _gun->Config().ReloadingConfig().ReloadingSpeedMult();
    PlayDelayedCameraForces(reloading.ReloadStartCamForces, speed);
    // The clip is examined once, at the start of the reload, so rounds that go in later do not
    // change which loop plays.
    PlayDelayedCameraForces(_gun->Clip().IsEmpty() ? reloading.EmptyReloadLoopCamForces : reloading.ReloadLoopCamForces,
                            speed);
    PlayDelayedCameraForces(reloading.ReloadEndCamForces, speed);
}

} // namespace player
