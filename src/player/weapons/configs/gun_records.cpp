/*
 * Checks the small records that make up a gun's numbers and lets an upgrade step overwrite some of
 * them. A step replaces a value instead of multiplying it, so applying the same step twice gives
 * the same result as applying it once. The numbers checked here start at 0, so a record left at
 * its defaults is refused.
 */
#include "player/weapons/configs/gun_records.h"

#include "player/upgrades/gun_upgrade_config.h"

namespace player {

void GunMagazineConfig::ApplyUpgrade(const GunUpgradeConfig& upgrade) { _magazineSize = upgrade.MagazineSize(); }

void GunMagazineConfig::Validate() const { Require(_magazineSize > 0, "_magazineSize must be at least 1"); }

void GunEmmitConfig::Validate() const {
    // A value that matches no enumerator has no name, which is how an unset type is caught.
    Require(!EnumName(_emitType).empty(), "_emitType is not set");
    Require(_shotsInOneBurst > 0 && _fractionsInShot > 0, "_shotsInOneBurst and _fractionsInShot must be at least 1");
}

void WeaponShootingConfig::ApplyUpgrade(const GunUpgradeConfig& upgrade) { _fireSpeedMult = upgrade.FireSpeedMult(); }

void WeaponShootingConfig::Validate() const { Require(_fireSpeedMult > 0, "_fireSpeedMult must be above 0"); }

void GunReloadingConfig::ApplyUpgrade(const GunUpgradeConfig& upgrade) {
    _reloadingSpeedMult = upgrade.ReloadingSpeedMult();
}

void GunReloadingConfig::Validate() const {
    Require(_reloadingSpeedMult > 0 && _soundsConstantSpeedMult > 0,
            "_reloadingSpeedMult and _soundsConstantSpeedMult must be above 0");
}

void GunCrosshairConfig::Validate() const {
    Require(_crosshairInfo && _hitmarkerInfo, "a gun needs a _crosshairInfo and a _hitmarkerInfo");
}

} // namespace player
