#pragma once

#include <string>

#include "player/upgrades/gun_upgrades_configs.h"
#include "player/weapons/weapon_id.h"

namespace player {

/// The upgrade level of one gun, which it keeps applied to the gun's config.
class GunUpgradesController final : public Object {
public:
    /// With the new index, the currency type and the placement.
    Event<GunUpgradesController&, int, const std::string&, const std::string&> Upgraded;

    /// An index that names no step is brought into range.
    GunUpgradesController(WeaponConfig& gunConfig, int currentUpgradeIndex);

    EWeaponId Id() const;
    WeaponConfig& GunConfig() const { return _gunConfig; }
    GunUpgradesConfigs& UpgradesConfigs() const;
    /// -1 is the gun without any upgrade.
    int CurrentUpgradeIndex() const { return _currentUpgradeIndex; }
    int UpgradesCount() const { return UpgradesConfigs().UpgradesCount(); }
    int GradesCount() const { return UpgradesConfigs().GradesCount(); }
    bool IsFullUpgraded() const { return UpgradesCount() == _currentUpgradeIndex + 1; }

    /// Null for an index that is neither -1 nor a step's.
    const GunUpgradeConfig* GetUpgrade(int index) const;
    const GunUpgradeConfig* GetCurrentUpgrade() const { return GetUpgrade(_currentUpgradeIndex); }
    GradePosition GetGradeIndex(int index) const { return UpgradesConfigs().GetGradeIndex(index); }
    int GetGradeUpgradesCount(int gradeIndex) const { return UpgradesConfigs().GetGradeUpgradesCount(gradeIndex); }

    /// Paying for the step is the caller's business.
    bool TryUpgrade(const std::string& currencyType, const std::string& placement);
    bool TryUpgrade(int upgradeIndex, const std::string& currencyType, const std::string& placement);

private:
    void ApplyUpgrades();

    WeaponConfig& _gunConfig;
    GunUpgradeConfig _defaultUpgradeConfig;
    int _currentUpgradeIndex;
};

} // namespace player
