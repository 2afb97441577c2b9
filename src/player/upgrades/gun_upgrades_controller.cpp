#include "player/upgrades/gun_upgrades_controller.h"

#include "player/weapons/configs/weapon_config.h"

namespace player {

// A stored step past the table, as after an update that gave a gun fewer steps, stands for the last one: falling back
// to the base values would take away upgrades that the player paid for. One below -1, which no upgrade stores, stands
// for the base values, or the next upgrades bought would name no step and change nothing.
GunUpgradesController::GunUpgradesController(WeaponConfig& gunConfig, int currentUpgradeIndex)
    : _gunConfig(gunConfig), _currentUpgradeIndex(Math::Clamp(currentUpgradeIndex, -1, UpgradesCount() - 1)) {
    gunConfig.ResetUpgrade();
    _defaultUpgradeConfig = GunUpgradeConfig(gunConfig);
    UpgradesConfigs().InitializeUpgrades(_defaultUpgradeConfig);
    ApplyUpgrades();
}

EWeaponId GunUpgradesController::Id() const { return _gunConfig.GunId(); }

GunUpgradesConfigs& GunUpgradesController::UpgradesConfigs() const { return _gunConfig.UpgradesConfigs(); }

const GunUpgradeConfig* GunUpgradesController::GetUpgrade(int index) const {
    return index == -1 ? &_defaultUpgradeConfig : UpgradesConfigs().GetUpgradeConfig(index);
}

bool GunUpgradesController::TryUpgrade(const std::string& currencyType, const std::string& placement) {
    return TryUpgrade(_currentUpgradeIndex + 1, currencyType, placement);
}

bool GunUpgradesController::TryUpgrade(int upgradeIndex, const std::string& currencyType,
                                       const std::string& placement) {
    if (upgradeIndex >= UpgradesCount()) {
        Log::Warning("GunUpgradesController->TryUpgrade: weaponId = [{}] was maximum upgraded", EnumName(Id()));
        return false;
    }
    _currentUpgradeIndex = upgradeIndex;
    ApplyUpgrades();
    Upgraded(*this, upgradeIndex, currencyType, placement);
    return true;
}

void GunUpgradesController::ApplyUpgrades() {
    if (const GunUpgradeConfig* upgrade = GetCurrentUpgrade()) _gunConfig.ApplyUpgrade(*upgrade, true);
}

} // namespace player
