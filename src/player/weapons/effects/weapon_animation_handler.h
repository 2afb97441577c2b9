#pragma once

#include "engine/core/name_hash.h"
#include "player/weapons/configs/gun_records.h"
#include "player/weapons/gun_component.h"

namespace engine {
class Animator;
class AnimatorController;
class PositionConstraint;
class RotationConstraint;
} // namespace engine
namespace foundation {
class SFXManager;
}

namespace player {

class ActorAimController;
class ActorCheckpointMoving;
class Arms;
class ArmsActor;
class ProjectileWeaponInfo;
class WeaponClip;
class WeaponConfig;

/// Keeps the animators of the gun and of the arms in step with what the weapon does.
class WeaponAnimationHandler final : public GunComponent {
public:
    void Construct(ProjectileWeaponInfo& weaponInfo, WeaponConfig& config, WeaponClip& clip, ArmsActor& actor,
                   ActorAimController& aimController, ActorCheckpointMoving& actorCheckpointMoving,
                   foundation::SFXManager& sfxManager);
    void Validate() const override;

private:
    void Initialize() override;
    void Dispose() override;

    void OnArmsChanged(const Arms& arms);
    void ChangeArms(const Arms& arms);
    void OnLaunched();
    void OnAimChanged(bool isAiming);
    void OnTransitionChanged(bool isActive);
    void OnReloadStarted();
    void OnReloadEnded();

    NameHash ReloadTrigger() const;
    /// Calls the setter on the arms' animator, if there is one, and on the gun's.
    template <class Setter, class... Arguments>
    void OnBothAnimators(Setter setter, Arguments... arguments);

    Ref<AnimatorController> _gunAnimatorController;
    Ref<AnimatorController> _armsAnimatorController;
    /// Ties the weapon to the arms' mount point.
    bool _useConstraint = false;
    Ref<PositionConstraint> _positionConstraint;
    Ref<RotationConstraint> _rotationConstraint;
    Ref<Animator> _gunAnimator;

    Ref<ProjectileWeaponInfo> _weaponInfo;
    Ref<WeaponClip> _clip;
    Ref<ArmsActor> _actor;
    Ref<ActorAimController> _aimController;
    Ref<ActorCheckpointMoving> _actorCheckpointMoving;
    Ref<foundation::SFXManager> _sfxManager;
    WeaponShootingConfig _gunShootingConfig;
    GunReloadingConfig _gunReloadingConfig;
    Ref<Animator> _armsAnimator;

    ENGINE_COMPONENT(WeaponAnimationHandler, (GunComponent),
                     (_gunAnimatorController, _armsAnimatorController, _useConstraint, _positionConstraint,
                      _rotationConstraint, _gunAnimator))
};

} // namespace player
