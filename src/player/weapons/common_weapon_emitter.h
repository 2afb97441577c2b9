#pragma once

#include <vector>

#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/gun_records.h"

namespace foundation {
class SceneRoutinesRunner;
}

namespace player {

class ActorCamera;
class BaseWeaponLauncher;
class GunAimHitTargetChecker;
class ProjectileWeaponInfo;
class WeaponClip;
class WeaponConfig;

/// Fires single shots, bursts and automatic fire along the camera's view, by the trigger or at a detected target.
class CommonWeaponEmitter final : public BaseWeaponEmitter {
public:
    void Construct(WeaponClip& clip, WeaponConfig& config, ProjectileWeaponInfo& weaponInfo,
                   BaseWeaponLauncher& launcher, GunAimHitTargetChecker* gunAimHitTargetChecker,
                   foundation::SceneRoutinesRunner& routinesRunner, ActorCamera& actorCamera);

    bool CanShoot() const override { return CanMakeShot() && !IsShooting(); }
    bool CanMakeShot() const override;
    bool IsShooting() const override { return static_cast<bool>(_shootingRoutine); }
    EWeaponEmitType EmitType() const override { return _gunEmmitConfig.EmitType(); }
    bool UseAutoShooting() const;

    void TriggerDown() override;
    void TriggerUp(bool urgent) override;
    /// The shooting routine has ended by itself; being stopped raises nothing.
    void OnShootingEnded() { ShootingEnded(); }

private:
    void Dispose() override;

    bool IsFullAuto() const { return EmitType() == EWeaponEmitType::FullAuto; }
    int ShotsForOneTrigger() const;
    void StartShooting();
    void StopShooting();
    Routine ShootingRoutine();
    Routine TargetDetectorRoutine();
    void MakeShot();
    void GenerateFractions(const Transform& camera);

    /// How far the outer pellets stray, in degrees.
    Vector2 _fractionsDispersionLength{3, 5};
    /// How far each leaves its place on the ring, in degrees.
    Vector2 _fractionsDispersionAngle{-20, 20};

    Ref<WeaponClip> _clip;
    Ref<BaseWeaponLauncher> _launcher;
    Ref<GunAimHitTargetChecker> _gunAimHitTargetChecker;
    Ref<foundation::SceneRoutinesRunner> _routinesRunner;
    Ref<ActorCamera> _actorCamera;
    GunEmmitConfig _gunEmmitConfig;
    float _fireSeconds = 0;
    float _burstPauseSeconds = 0;

    RoutineHandle _shootingRoutine;
    RoutineHandle _targetDetectorRoutine;
    std::vector<Vector3> _directions;
    /// The shots left to the present pull of the trigger.
    int _lastShots = 0;
    /// A burst is under way, or one shot of automatic fire. Unlike IsShooting, false between two automatic shots.
    bool _isShooting = false;
    bool _isTriggerStarted = false;

    ENGINE_COMPONENT(CommonWeaponEmitter, (BaseWeaponEmitter), (_fractionsDispersionLength, _fractionsDispersionAngle))
};

} // namespace player
