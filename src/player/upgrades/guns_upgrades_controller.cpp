/*
 * Holds one upgrade controller for each gun asked for, started from the index in the preferences,
 * and writes the index back whenever that controller raises Upgraded. A request by gun id finds
 * the config and then takes the same path as a request by config.
 */
#include "player/upgrades/guns_upgrades_controller.h"

#include "engine/system/preferences.h"
#include "player/weapons/configs/guns_config.h"
#include "player/weapons/configs/weapon_config.h"

namespace player {

namespace {

// The enumerator's name is part of the stored key, so renaming one makes its gun lose the saved
// level and start from the default again.
std::string UpgradeIndexKey(EWeaponId gunId) { return fmt::format("WEAPON_UPGRADE_INDEX_{}", EnumName(gunId)); }

} // namespace

int GunsUpgradesData::GetUpgradeIndex(EWeaponId gunId, int defaultIndex) const {
    return Preferences::GetInt(UpgradeIndexKey(gunId), defaultIndex);
}

void GunsUpgradesData::SetUpgradeIndex(EWeaponId gunId, int index) {
    Preferences::SetInt(UpgradeIndexKey(gunId), index);
    // An upgrade is paid for with coins or a video, as a gun is: it reaches the disk with them, at the end of the
    // frame.
    Preferences::Save();
}

GunUpgradesController& GunsUpgradesController::GetUpgradeController(EWeaponId gunId) {
    return GetUpgradeController(_config.GetGunConfig(gunId));
}

GunUpgradesController& GunsUpgradesController::GetUpgradeController(WeaponConfig& gunConfig) {
    const EWeaponId id = gunConfig.GunId();
    // Adds an empty entry for a new gun. The reference stays valid while others are added, as a
    // std::map does not move its elements.
    std::unique_ptr<GunUpgradesController>& controller = _controllers[id];
    if (controller) return *controller;

    const int savedIndex = _data.GetUpgradeIndex(id, gunConfig.UpgradesConfigs().DefaultUpgrade());
    // The constructor may clamp the saved index, but the stored number stays as it is until the
    // next upgrade.
    controller = std::make_unique<GunUpgradesController>(gunConfig, savedIndex);
    controller->Upgraded.Add(this, [this, id](GunUpgradesController&, int index, const std::string&,
                                              const std::string&) { _data.SetUpgradeIndex(id, index); });
    // Raised once the controller is stored and its saving is hooked up, so a listener may ask for
    // the same gun or upgrade it at once.
    Created(id, *controller);
    return *controller;
}

} // namespace player
