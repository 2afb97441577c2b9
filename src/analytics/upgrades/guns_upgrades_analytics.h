#pragma once

#include "analytics/items/collector_analytics.h"

namespace player {
enum class EWeaponId;
class GunUpgradesController;
} // namespace player

namespace analytics {

/// One step of a gun's upgrades. Unlike every other event, it names the gun in upper case.
struct GunUpgradeAnalyticsEventData final : services::BaseAnalyticsEventData {
    GunUpgradeAnalyticsEventData(const player::GunUpgradesController& upgradesController, int upgradeIndex,
                                 std::string_view currencyType, std::string_view placement);
    void GetData(services::EventParameters& data) const override;

    std::string Id;
    int Upgrade;
    int Upgrades;
    std::string CurrencyType;
    std::string Placement;
};

namespace GunsUpgradesAnalytics {

void TrackUpgradeEvent(const player::GunUpgradesController& upgradesController, int upgradeIndex,
                       std::string_view currencyType, std::string_view placement);
void TrackUpgradeItemReceive(player::EWeaponId weaponId, std::string_view type, int cost, ECostType costType,
                             std::string_view placement, int softBalance);

} // namespace GunsUpgradesAnalytics

} // namespace analytics
