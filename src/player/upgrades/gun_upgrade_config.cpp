/*
 * Keeps two sets of stats for an upgrade step: the authored ones, where 0 means left out, and the
 * current ones, which the getters return. Steps are resolved in order, each from the current stats
 * of the one before, so a value passes down through any number of steps that leave it out.
 */
#include "player/upgrades/gun_upgrade_config.h"

#include "player/weapons/configs/weapon_config.h"

namespace player {

GunUpgradeConfig::GunUpgradeConfig(const WeaponConfig& config)
    : _damage(config.GetBulletConfig().Damage()),
      _reloadingSpeedMult(config.ReloadingConfig().ReloadingSpeedMult()),
      _fireSpeedMult(config.ShootingConfig().FireSpeedMult()),
      _magazineSize(config.MagazineConfig().MagazineSize()) {
    // The initialisers fill only the authored stats; until Reset copies them over, the getters
    // would return 0.
    Reset();
}

void GunUpgradeConfig::SetPreviousUpgrade(const GunUpgradeConfig& previous) {
    const auto inherit = [](auto authored, auto inherited) { return authored == 0 ? inherited : authored; };
    // With an inherited damage of 12, an authored 0 gives 12 and an authored 15 gives 15. The
    // authored field is not written, so the step can be resolved again after another predecessor.
    _currentDamage = inherit(_damage, previous.Damage());
    _currentReloadingSpeedMult = inherit(_reloadingSpeedMult, previous.ReloadingSpeedMult());
    _currentFireSpeedMult = inherit(_fireSpeedMult, previous.FireSpeedMult());
    _currentMagazineSize = inherit(_magazineSize, previous.MagazineSize());
}

void GunUpgradeConfig::Validate() const {
    const std::pair<const char*, float> values[]{{"_price", static_cast<float>(Price())},
                                                 {"_damage", _damage},
                                                 {"_reloadingSpeedMult", _reloadingSpeedMult},
                                                 {"_fireSpeedMult", _fireSpeedMult},
                                                 {"_magazineSize", static_cast<float>(_magazineSize)}};
    for (const auto& [field, value] : values) Require(value >= 0, fmt::format("{} is {}, below 0", field, value));
}

// Compares current stats, so both sides must be resolved first; price and ads play no part.
bool GunUpgradeConfig::ChangesFrom(const GunUpgradeConfig& other) const {
    return Damage() != other.Damage() || ReloadingSpeedMult() != other.ReloadingSpeedMult() ||
           FireSpeedMult() != other.FireSpeedMult() || MagazineSize() != other.MagazineSize();
}

} // namespace player
