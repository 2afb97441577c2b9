#include "player/upgrades/gun_upgrade_config.h"

#include "player/weapons/configs/weapon_config.h"

namespace player {

GunUpgradeConfig::GunUpgradeConfig(const WeaponConfig& config)
    : _damage(config.GetBulletConfig().Damage()),
      _reloadingSpeedMult(config.ReloadingConfig().ReloadingSpeedMult()),
      _fireSpeedMult(config.ShootingConfig().FireSpeedMult()),
      _magazineSize(config.MagazineConfig().MagazineSize()) {
    Reset();
}

void GunUpgradeConfig::SetPreviousUpgrade(const GunUpgradeConfig& previous) {
    const auto inherit = [](auto authored, auto inherited) { return authored == 0 ? inherited : authored; };
    _currentDamage = inherit(_damage, previous.Damage());
    _currentReloadingSpeedMult = inherit(_reloadingSpeedMult, previous.ReloadingSpeedMult());
    _currentFireSpeedMult = inherit(_fireSpeedMult, previous.FireSpeedMult());
    _currentMagazineSize = inherit(_magazineSize, previous.MagazineSize());
}

void GunUpgradeConfig::Validate() const {
    Require(_price >= 0 && _damage >= 0 && _reloadingSpeedMult >= 0 && _fireSpeedMult >= 0 && _magazineSize >= 0,
            "nothing in an upgrade may be negative");
}

} // namespace player
