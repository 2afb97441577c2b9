#pragma once

#include <optional>

#include "prelude.h"

namespace player {

class WeaponConfig;

/// One upgrade step of a gun. A stat authored as 0 keeps the value of the step before.
class GunUpgradeConfig {
public:
    GunUpgradeConfig() = default;
    /// The free step that stands for the gun as it is now.
    explicit GunUpgradeConfig(const WeaponConfig& config);

    int Price() const { return _price.value_or(0); }
    /// Whether the file gives the price; a free step says 0.
    bool HasPrice() const { return _price.has_value(); }
    bool AvailableByAds() const { return _availableByAds; }
    float Damage() const { return _currentDamage; }
    float ReloadingSpeedMult() const { return _currentReloadingSpeedMult; }
    float FireSpeedMult() const { return _currentFireSpeedMult; }
    int MagazineSize() const { return _currentMagazineSize; }

    /// Back to the authored stats, with nothing inherited.
    void Reset() { SetPreviousUpgrade({}); }
    void SetPreviousUpgrade(const GunUpgradeConfig& previous);
    void Validate() const;
    /// Whether any of its stats differs from the other's.
    bool ChangesFrom(const GunUpgradeConfig& other) const;

private:
    std::optional<int> _price;
    bool _availableByAds = false;
    float _damage = 0;
    float _reloadingSpeedMult = 0;
    float _fireSpeedMult = 0;
    int _magazineSize = 0;

    float _currentDamage = 0;
    float _currentReloadingSpeedMult = 0;
    float _currentFireSpeedMult = 0;
    int _currentMagazineSize = 0;

    ENGINE_RECORD(GunUpgradeConfig,
                  (_price, _availableByAds, _damage, _reloadingSpeedMult, _fireSpeedMult, _magazineSize))
};

} // namespace player
