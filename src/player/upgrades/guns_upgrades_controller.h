#pragma once

#include <map>
#include <memory>

#include "player/upgrades/gun_upgrades_controller.h"

namespace player {

class GunsConfig;

/// The saved upgrade level of each gun.
class GunsUpgradesData final : public Object {
public:
    int GetUpgradeIndex(EWeaponId gunId, int defaultIndex) const;
    void SetUpgradeIndex(EWeaponId gunId, int index);
};

/// Makes the upgrade controller of a gun when it is first asked for, and saves what it does.
class GunsUpgradesController final : public Object {
public:
    Event<EWeaponId, GunUpgradesController&> Created;

    GunsUpgradesController(GunsConfig& config, GunsUpgradesData& data) : _config(config), _data(data) {}

    /// Throws for a gun that has no config.
    GunUpgradesController& GetUpgradeController(EWeaponId gunId);
    GunUpgradesController& GetUpgradeController(WeaponConfig& gunConfig);

private:
    GunsConfig& _config;
    GunsUpgradesData& _data;
    std::map<EWeaponId, std::unique_ptr<GunUpgradesController>> _controllers;
};

} // namespace player
