/*
 * Takes a bullet's damage from an upgrade step and checks that the authored amounts and layer
 * masks make sense together.
 */
#include "player/weapons/configs/bullet_config.h"

#include "engine/physics/rigidbody.h"
#include "player/upgrades/gun_upgrade_config.h"

namespace player {

void BulletConfig::ApplyUpgrade(const GunUpgradeConfig& upgrade) { _damage = upgrade.Damage(); }

void BulletConfig::Validate() const {
    const std::pair<const char*, float> amounts[]{
        {"_damage", _damage}, {"_speed", _speed}, {"_stamina", _stamina}, {"_raycastDistance", _raycastDistance}};
    for (const auto& [field, amount] : amounts)
        Require(amount > 0, fmt::format("{} is {}, and must be above 0", field, amount));
    // Needs its own check, as an empty mask would pass the subset test below.
    Require(_damageMask != LayerMask{}, "_damageMask is empty");
    // Damage layers A and B with only A in the hit mask leave A, which differs from _damageMask
    // and fails.
    Require((_damageMask & _hitMask) == _damageMask, "a layer of _damageMask that _hitMask lacks is hit twice");
    Require(!_hitMask.Contains(Layers::Index("Player")), "a shot starts inside the player, and must not hit them");
    Require((_damageMask & LayerMask::Of({"Surfaces", "Ground", "Door"})) == LayerMask{},
            "scenery in _damageMask would count as a target");
}

} // namespace player
