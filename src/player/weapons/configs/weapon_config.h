/*
 * Joins the id of one gun, its records and the assets it refers to. The getters for the bullet,
 * magazine, shooting and reloading numbers return the current copies, while the other records are
 * returned as authored. The copies are first filled in OnLoaded and afterwards change only through
 * ResetUpgrade and ApplyUpgrade.
 */
#pragma once

#include "player/weapons/arms_type.h"
#include "player/weapons/configs/bullet_config.h"
#include "player/weapons/configs/gun_records.h"
#include "player/weapons/weapon_id.h"

namespace ui {
class DamageValuesBehaviorConfig;
}

namespace player {

class GunFOVConfig;
class GunUpgradeConfig;
class GunUpgradesConfigs;
class ProjectileWeaponInfo;

/// The numbers of one gun: as authored, and as its upgrades have made them.
class WeaponConfig final : public Asset {
public:
    EWeaponId GunId() const { return _gunId; }
    EArmsType ArmsType() const { return _armsType; }
    const std::string& AlternativeName() const { return _alternativeName; }
    // Dereferences _weaponInfo, which Validate requires to be set, as it does for the other assets
    // returned by reference here.
    ProjectileWeaponInfo& WeaponInfo() const { return *_weaponInfo; }
    // Upgrades do not touch this record, so it has no current copy.
    const GunEmmitConfig& EmmitConfig() const { return _emmitConfig; }
    const GunAutoShootingConfig& AutoShootingConfig() const { return _autoShootingConfig; }
    GunFOVConfig& FOVConfig() const { return *_fovConfig; }
    GunUpgradesConfigs& UpgradesConfigs() const { return *_upgradesConfigs; }
    const GunCrosshairConfig& CrosshairConfig() const { return _crosshairConfig; }
    // These two carry a Get prefix because a member named after its own type would change what that type's name
    // means inside the class.
    ui::DamageValuesBehaviorConfig& GetDamageValuesBehaviorConfig() const { return *_damageValuesBehaviorConfig; }
    // With the current upgrade.
    const BulletConfig& GetBulletConfig() const { return _currentBulletConfig; }
    const GunMagazineConfig& MagazineConfig() const { return _currentMagazineConfig; }
    const WeaponShootingConfig& ShootingConfig() const { return _currentShootingConfig; }
    const GunReloadingConfig& ReloadingConfig() const { return _currentReloadingConfig; }

    /// The reload time to show the player, before the speed multiplier.
    float GetReloadingDuration() const;
    // Puts all four current records back to the authored numbers.
    void ResetUpgrade();
    // Changes the config in place, so everyone who holds a reference to it sees the new numbers.
    // With reset the step is laid over the authored records, otherwise over the current ones.
    void ApplyUpgrade(const GunUpgradeConfig& upgrade, bool reset);

    // Until this has run the current records hold only their defaults, such as a magazine size of
    // 0.
    void OnLoaded() override { ResetUpgrade(); }
    void Validate() const override;

private:
    // Must be set, and must be unique among the configs that GunsConfig lists.
    EWeaponId _gunId = EWeaponId::NONE;
    EArmsType _armsType = EArmsType::None;
    std::string _alternativeName;
    Ref<ProjectileWeaponInfo> _weaponInfo;
    BulletConfig _bulletConfig;
    GunMagazineConfig _magazineConfig;
    GunEmmitConfig _emmitConfig;
    WeaponShootingConfig _shootingConfig;
    GunReloadingConfig _reloadingConfig;
    // Has no checks of its own; Validate only forbids enabling it on a sniper rifle.
    GunAutoShootingConfig _autoShootingConfig;
    Ref<GunFOVConfig> _fovConfig;
    Ref<GunUpgradesConfigs> _upgradesConfigs;
    GunCrosshairConfig _crosshairConfig;
    Ref<ui::DamageValuesBehaviorConfig> _damageValuesBehaviorConfig;

    // Filled by ResetUpgrade and left out of the asset's field list. Another upgradable record
    // needs its copy here and a line in both ResetUpgrade and ApplyUpgrade.
    BulletConfig _currentBulletConfig;
    GunMagazineConfig _currentMagazineConfig;
    WeaponShootingConfig _currentShootingConfig;
    GunReloadingConfig _currentReloadingConfig;

    ENGINE_ASSET(WeaponConfig, (),
                 (_gunId, _armsType, _alternativeName, _weaponInfo, _bulletConfig, _magazineConfig, _emmitConfig,
                  _shootingConfig, _reloadingConfig, _autoShootingConfig, _fovConfig, _upgradesConfigs,
                  _crosshairConfig, _damageValuesBehaviorConfig))
};

} // namespace player
