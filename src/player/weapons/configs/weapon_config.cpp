/*
 * Keeps a gun's authored records apart from the current copies that its upgrades change.
 * ResetUpgrade copies the authored records over the current ones and ApplyUpgrade writes a step
 * into the copies only, so the authored numbers are never lost. Validate checks the authored
 * records, then the upgrade steps, then the rules that span several of them.
 */
#include "player/weapons/configs/weapon_config.h"

#include "engine/physics/rigidbody.h"
#include "player/hud/ui_crosshair_config.h"
#include "player/upgrades/gun_upgrades_configs.h"
#include "player/weapons/configs/gun_fov_config.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/launchers/projectile_weapon_launcher.h"
#include "ui/damage_numbers/damage_values_behavior_config.h"

namespace player {

namespace {

// Depends on the order of EWeaponId: HUNTING_RIFLE is included and DUOBLE_BARREL_SHOTGUN is not.
// An id added between them falls under the sniper rules of Validate.
bool IsSniperRifle(EWeaponId id) { return id >= EWeaponId::HUNTING_RIFLE && id < EWeaponId::DUOBLE_BARREL_SHOTGUN; }

} // namespace

ENGINE_REGISTER(WeaponConfig)

float WeaponConfig::GetReloadingDuration() const {
    const ProjectileWeaponInfo::ReloadingInfo& reloading = _weaponInfo->Reloading;
    // The empty reload stands alone, without the start and end parts. At the default durations the
    // result is 3 seconds with an empty reload and 0 + 2.5 + 0 = 2.5 without one.
    if (reloading.HasEmptyReload) return reloading.EmptyReloadDuration;
    return reloading.ReloadStartDuration + reloading.ReloadDuration + reloading.ReloadEndDuration;
}

void WeaponConfig::ResetUpgrade() {
    _currentBulletConfig = _bulletConfig;
    _currentMagazineConfig = _magazineConfig;
    _currentShootingConfig = _shootingConfig;
    _currentReloadingConfig = _reloadingConfig;
}

void WeaponConfig::ApplyUpgrade(const GunUpgradeConfig& upgrade, bool reset) {
    // Without a reset, whatever this step does not write keeps what earlier steps made of it.
    if (reset) ResetUpgrade();
    _currentBulletConfig.ApplyUpgrade(upgrade);
    _currentMagazineConfig.ApplyUpgrade(upgrade);
    _currentShootingConfig.ApplyUpgrade(upgrade);
    _currentReloadingConfig.ApplyUpgrade(upgrade);
}

void WeaponConfig::Validate() const {
    Require(_gunId != EWeaponId::NONE && _armsType != EArmsType::None, "a gun needs a _gunId and an _armsType");
    Require(_weaponInfo && _fovConfig && _upgradesConfigs && _damageValuesBehaviorConfig,
            "a gun needs _weaponInfo, _fovConfig, _upgradesConfigs and _damageValuesBehaviorConfig");
    // A record that the file leaves out has not been checked by being read.
    const auto validate = [](const char* field, const auto& record) {
        try {
            // A record's message names only its own fields, so the name of the field that holds
            // the record is put in front.
            record.Validate();
        } catch (const std::exception& exception) {
            throw std::runtime_error(fmt::format("{}: {}", field, exception.what()));
        }
    };
    validate("_bulletConfig", _bulletConfig);
    validate("_magazineConfig", _magazineConfig);
    validate("_emmitConfig", _emmitConfig);
    validate("_shootingConfig", _shootingConfig);
    validate("_reloadingConfig", _reloadingConfig);
    validate("_crosshairConfig", _crosshairConfig);
    // Comes after the checks of the records because the step passed here is built from this
    // config.
    _upgradesConfigs->ValidateSteps(GunUpgradeConfig(*this));

    if (IsSniperRifle(_gunId)) {
        Require(!_autoShootingConfig.IsEnable(), "a scoped rifle cannot fire by itself");
        Require(!_bulletConfig.ImmediatelyForFirstHit(), "the bullet camera needs a sniper's shot to take time");
    }
    const bool firesProjectiles = _bulletConfig.Radius() > 0;
    // The highest multiplier gives the shortest time between shots, so the authored one is
    // compared with the best of the upgrades.
    const float bestFireSpeed = Math::Max(_shootingConfig.FireSpeedMult(), _upgradesConfigs->BestFireSpeedMult());
    // A FireDuration of 0.22 at a best multiplier of 2 leaves 0.11 seconds, which must still be
    // longer than the launcher's MAX_SPAWN_DELAY. Guns whose bullets have no radius are exempt.
    Require(!firesProjectiles ||
                _weaponInfo->Shooting.FireDuration / bestFireSpeed > ProjectileWeaponLauncher::MAX_SPAWN_DELAY,
            "FireDuration is so short that the next shot or the reload would cancel the projectile");
}

} // namespace player
