/*
 * Declares the installer that sits on a weapon and holds its id, components and infos. Validate
 * checks these fields, Construct uses the id to find the weapon's upgrades, and InstallBindings
 * then binds the result for the other parts.
 */
#pragma once

#include "player/weapons/weapon_id.h"

namespace player {

class BaseWeaponEmitter;
class BaseWeaponLauncher;
class EquipmentPhysicsInfo;
class GunUpgradesController;
class GunsUpgradesController;
class ProjectileWeaponRecoilInfo;
class ProjectileWeaponVFX;
class ProjectileWeaponVFXInfo;
class UIAmmoConfig;
class Weapon;
class WeaponAnimationHandler;

/// Wires the parts of one weapon in its own context, with its upgrades applied.
class WeaponComponentInstaller final : public ComponentInstaller {
public:
    void Construct(GunsUpgradesController& gunsUpgradesController);
    void InstallBindings(Container& container) override;
    void Validate() const override;

    EWeaponId GunId() const { return _gunId; }

private:
    Ref<Weapon> _view;
    Ref<BaseWeaponLauncher> _launcher;
    Ref<BaseWeaponEmitter> _emitter;
    // Selects the upgrade controller in Construct; Validate refuses the default.
    EWeaponId _gunId = EWeaponId::NONE;
    Ref<ProjectileWeaponRecoilInfo> _recoilInfo;
    Ref<EquipmentPhysicsInfo> _physicsInfo;
    Ref<UIAmmoConfig> _uiAmmoInfo;
    Ref<ProjectileWeaponVFX> _weaponVFX;
    Ref<ProjectileWeaponVFXInfo> _vfxInfo;
    Ref<WeaponAnimationHandler> _animationHandler;

    // Filled by Construct and not listed among the component's fields below, so it is null until
    // injection.
    Ref<GunUpgradesController> _upgradesController;

    ENGINE_COMPONENT(WeaponComponentInstaller, (ComponentInstaller),
                     (_view, _launcher, _emitter, _gunId, _recoilInfo, _physicsInfo, _uiAmmoInfo, _weaponVFX, _vfxInfo,
                      _animationHandler))
};

} // namespace player
