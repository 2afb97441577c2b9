#include "analytics/upgrades/guns_upgrades_analytics.h"

#include "engine/core/format.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "services/analytics/analytic.h"

namespace analytics {

GunUpgradeAnalyticsEventData::GunUpgradeAnalyticsEventData(const player::GunUpgradesController& upgradesController,
                                                           int upgradeIndex, std::string_view currencyType,
                                                           std::string_view placement)
    : id(EnumName(upgradesController.Id())),
      upgrade(upgradeIndex + 1),
      upgrades(upgradesController.UpgradesCount()),
      currencyType(currencyType),
      placement(placement) {}

void GunUpgradeAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("id", id);
    data.Set("upgrade", upgrade);
    data.Set("upgrades", upgrades);
    data.Set("currency_id", currencyType);
    data.Set("placement", placement);
}

namespace GunsUpgradesAnalytics {

void TrackUpgradeEvent(const player::GunUpgradesController& upgradesController, int upgradeIndex,
                       std::string_view currencyType, std::string_view placement) {
    const GunUpgradeAnalyticsEventData upgrade(upgradesController, upgradeIndex, currencyType, placement);
    services::Analytic::TrackEvent("gun_upgrade", services::Analytic::MAIN_SERVICES, {&upgrade});
}

void TrackUpgradeItemReceive(player::EWeaponId weaponId, std::string_view type, int cost, ECostType costType,
                             std::string_view placement, int softBalance) {
    CollectorAnalytics::TrackItemReceive(ToLower(EnumName(weaponId)), type, cost, costType, placement, softBalance);
}

} // namespace GunsUpgradesAnalytics

} // namespace analytics
