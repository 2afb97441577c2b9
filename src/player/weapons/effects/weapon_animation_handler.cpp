/*
 * Turns weapon events into animator parameters and sounds. Initialize subscribes to the launcher,
 * clip, arms, aim and checkpoint movement, and Dispose removes the same six subscriptions.
 * Validate demands the gun's animator, while the arms' one arrives through ChangeArms; until then
 * parameters reach the gun alone. The fire and reload handlers set their speed multipliers before
 * the trigger, so the new state starts at the right speed.
 */
#include "player/weapons/effects/weapon_animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/actor/arms.h"
#include "player/actor/arms_actor.h"
#include "player/controls/actor_aim_controller.h"
#include "player/moving/actor_checkpoint_moving.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/effects/animations_keys.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"
#include "player/weapons/weapon_mount_point.h"

namespace player {

ENGINE_REGISTER(WeaponAnimationHandler)

template <class Setter, class... Arguments>
void WeaponAnimationHandler::OnBothAnimators(Setter setter, Arguments... arguments) {
    // The pointer test matters for the arms, whose animator is null before the first ChangeArms
    // and whenever the arms have none.
    for (Animator* animator : {_armsAnimator, _gunAnimator}) {
        if (animator) (animator->*setter)(arguments...);
    }
}

void WeaponAnimationHandler::Construct(ProjectileWeaponInfo& weaponInfo, WeaponConfig& config, WeaponClip& clip,
                                       ArmsActor& actor, ActorAimController& aimController,
                                       ActorCheckpointMoving& actorCheckpointMoving,
                                       foundation::SFXManager& sfxManager) {
    _weaponInfo = weaponInfo;
    _clip = clip;
    _actor = actor;
    _aimController = aimController;
    _actorCheckpointMoving = actorCheckpointMoving;
    _sfxManager = sfxManager;
    // Both configs are held as values taken here, while _weaponInfo is a reference that is read at
    // each use.
    _gunShootingConfig = config.ShootingConfig();
    _gunReloadingConfig = config.ReloadingConfig();
}

void WeaponAnimationHandler::Validate() const {
    // _armsAnimator is left out of the check, as it belongs to the arms and is null until they are
    // given.
    Require(_gunAnimator && _gunAnimatorController && _armsAnimatorController,
            "a weapon needs a _gunAnimator, and graphs for the gun and the arms");
    Require(!_useConstraint || (_positionConstraint && _rotationConstraint), "_useConstraint needs both constraints");
}

void WeaponAnimationHandler::Initialize() {
    Gun().Launcher().Launched.Add(this, &WeaponAnimationHandler::OnLaunched);
    _clip->ReloadingStarted.Add(this, &WeaponAnimationHandler::OnReloadStarted);
    _clip->ReloadingEnded.Add(this, &WeaponAnimationHandler::OnReloadEnded);
    _actor->ArmsChanged.Add(this, &WeaponAnimationHandler::OnArmsChanged);
    _aimController->AimChanged.Add(this, &WeaponAnimationHandler::OnAimChanged);
    _actorCheckpointMoving->TransitionChanged.Add(this, &WeaponAnimationHandler::OnTransitionChanged);
}

void WeaponAnimationHandler::Dispose() {
    Gun().Launcher().Launched.RemoveAll(this);
    _clip->ReloadingStarted.RemoveAll(this);
    _clip->ReloadingEnded.RemoveAll(this);
    _actor->ArmsChanged.RemoveAll(this);
    _aimController->AimChanged.RemoveAll(this);
    _actorCheckpointMoving->TransitionChanged.RemoveAll(this);
}

void WeaponAnimationHandler::OnArmsChanged(const Arms& arms) { ChangeArms(arms); }

void WeaponAnimationHandler::ChangeArms(const Arms& arms) {
    if (_useConstraint) {
        Transform& mountPoint = arms.GetWeaponMountPoint().MountPoint();
        _positionConstraint->AddSource(mountPoint);
        _rotationConstraint->AddSource(mountPoint);
    }
    _armsAnimator = arms.GetAnimator();
    // Arms without an animator end the method here, so the gun's controller, the Equip trigger and
    // the equip sounds are skipped as well.
    if (!_armsAnimator) return;
    _armsAnimator->SetController(_armsAnimatorController);
    _gunAnimator->SetController(_gunAnimatorController);
    OnBothAnimators(&Animator::SetTrigger, AnimationsKeys::Equip);
    _sfxManager->PlaySoundsDelayed(_weaponInfo->Equipping.Audio, GetTransform().Position());
}

void WeaponAnimationHandler::OnLaunched() {
    // The two factors multiply: a FireAnimationSpeed of 1.5 with a FireSpeedMult of 1.2 gives 1.8.
    OnBothAnimators(&Animator::SetFloat, AnimationsKeys::FireSpeedMult,
                    _weaponInfo->Shooting.FireAnimationSpeed * _gunShootingConfig.FireSpeedMult());
    OnBothAnimators(&Animator::SetTrigger, AnimationsKeys::Fire);
}

void WeaponAnimationHandler::OnAimChanged(bool isAiming) {
    // The sound does not depend on isAiming, so it is requested on entering and on leaving aim.
    _sfxManager->TryPlaySound3DAtVector3AndForget(_weaponInfo->Aiming.AimSounds, GetTransform().Position(), 0);
    OnBothAnimators(&Animator::SetBool, AnimationsKeys::IsAiming, isAiming);
}

void WeaponAnimationHandler::OnTransitionChanged(bool isActive) {
    OnBothAnimators(&Animator::SetBool, AnimationsKeys::IsTransitionActive, isActive);
}

void WeaponAnimationHandler::OnReloadStarted() {
    // A trigger stays set until a transition consumes it, so a leftover Fire or
    // ProgressiveReloadEnd could cut into the reload that is about to start.
    OnBothAnimators(&Animator::ResetTrigger, AnimationsKeys::Fire);
    OnBothAnimators(&Animator::ResetTrigger, AnimationsKeys::ProgressiveReloadEnd);
    for (Animator* animator : {_gunAnimator, _armsAnimator}) {
        if (animator) animator->SetFloat(AnimationsKeys::ReloadingSpeedMult, _gunReloadingConfig.ReloadingSpeedMult());
    }
    OnBothAnimators(&Animator::SetTrigger, ReloadTrigger());
}

void WeaponAnimationHandler::OnReloadEnded() {
    if (_weaponInfo->Reloading.ReloadType == ReloadType::Progressive)
        OnBothAnimators(&Animator::SetTrigger, AnimationsKeys::ProgressiveReloadEnd);
}

// Picks one of four triggers by whether the clip is empty and whether the reload is progressive in
// that case. An empty clip with IsProgressive(true) holding gives ProgressiveEmptyReloadStart; a
// clip with rounds left and IsProgressive(false) not holding gives SingleReloadStart.
NameHash WeaponAnimationHandler::ReloadTrigger() const {
    using namespace AnimationsKeys;
    const bool isEmpty = _clip->IsEmpty();
    if (_weaponInfo->Reloading.IsProgressive(isEmpty))
        return isEmpty ? ProgressiveEmptyReloadStart : ProgressiveReloadStart;
    return isEmpty ? SingleEmptyReloadStart : SingleReloadStart;
}

} // namespace player
