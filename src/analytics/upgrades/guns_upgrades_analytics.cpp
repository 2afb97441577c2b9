/*
 * Reports gun upgrades in two ways: as a "gun_upgrade" event with the step and the number of
 * steps, and as an item received through CollectorAnalytics.
 */
#include "analytics/upgrades/guns_upgrades_analytics.h"

#include "engine/core/format.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "services/analytics/analytic.h"

namespace analytics {

// Reads the controller once and keeps the results, so the record does not follow later changes.
// The index counts from 0 but the report from 1: index 2 of 5 upgrades is sent as upgrade 3 and
// upgrades 5.
GunUpgradeAnalyticsEventData::GunUpgradeAnalyticsEventData(const player::GunUpgradesController& upgradesController,
                                                           int upgradeIndex, std::string_view currencyType,
                                                           std::string_view placement)
    : Id(EnumName(upgradesController.Id())),
      Upgrade(upgradeIndex + 1),
      Upgrades(upgradesController.UpgradesCount()),
      CurrencyType(currencyType),
      Placement(placement) {}

void GunUpgradeAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("id", Id);
    data.Set("upgrade", Upgrade);
    data.Set("upgrades", Upgrades);
    data.Set("currency_id", CurrencyType);
    data.Set("placement", Placement);
}

namespace GunsUpgradesAnalytics {

void TrackUpgradeEvent(const player::GunUpgradesController& upgradesController, int upgradeIndex,
                       std::string_view currencyType, std::string_view placement) {
    const GunUpgradeAnalyticsEventData upgrade(upgradesController, upgradeIndex, currencyType, placement);
    services::Analytic::TrackEvent("gun_upgrade", services::Analytic::MAIN_SERVICES, {&upgrade});
}

void TrackUpgradeItemReceive(player::EWeaponId weaponId, std::string_view type, int cost, ECostType costType,
                             std::string_view placement, int softBalance) {
    // Lowers the weapon's name, while the record above sends the enum's name as it stands, so the
    // two reports can spell one gun differently.
    CollectorAnalytics::TrackItemReceive(ToLower(EnumName(weaponId)), type, cost, costType, placement, softBalance);
}

} // namespace GunsUpgradesAnalytics

} // namespace analytics
