#pragma once

#include "prelude.h"

namespace player {

class BaseWeaponEmitter;
class BaseWeaponLauncher;
class EquipmentPhysicsInfo;
class ProjectileWeaponInfo;
class ProjectileWeaponRecoilInfo;
class WeaponClip;
class WeaponConfig;

/// The gun in the player's hands: the root of a weapon template, and the way to its parts.
class Weapon final : public Component {
public:
    void Construct(WeaponConfig& config, ProjectileWeaponInfo& weaponInfo, EquipmentPhysicsInfo& physicsInfo,
                   ProjectileWeaponRecoilInfo& recoilInfo, WeaponClip& clip, BaseWeaponLauncher& launcher,
                   BaseWeaponEmitter& emitter);

    WeaponConfig& Config() const { return *_config; }
    ProjectileWeaponInfo& WeaponInfo() const { return *_weaponInfo; }
    EquipmentPhysicsInfo& PhysicsInfo() const { return *_physicsInfo; }
    ProjectileWeaponRecoilInfo& RecoilInfo() const { return *_recoilInfo; }
    WeaponClip& Clip() const { return *_clip; }
    BaseWeaponLauncher& Launcher() const { return *_launcher; }
    BaseWeaponEmitter& Emitter() const { return *_emitter; }
    /// The muzzle.
    Ref<Transform> FirePoint() const { return _firePoint; }
    /// The point about which the gun sways.
    Ref<Transform> Pivot() const { return _pivot; }
    Vector3 Position() const { return GetTransform().Position(); }
    bool IsTriggered() const { return _isTriggered; }

    void StartShooting();
    /// An urgent release starts no shot, and stops none.
    void EndShooting(bool urgent);
    void Reload();
    void SetParent(Transform* parent, EKeep keep) { GetTransform().SetParent(parent, keep); }

private:
    Ref<Transform> _pivot;
    Ref<Transform> _firePoint;

    Ref<WeaponConfig> _config;
    Ref<ProjectileWeaponInfo> _weaponInfo;
    Ref<EquipmentPhysicsInfo> _physicsInfo;
    Ref<ProjectileWeaponRecoilInfo> _recoilInfo;
    Ref<WeaponClip> _clip;
    Ref<BaseWeaponLauncher> _launcher;
    Ref<BaseWeaponEmitter> _emitter;
    bool _isTriggered = false;

    ENGINE_COMPONENT(Weapon, (Component), (_pivot, _firePoint))
};

} // namespace player
