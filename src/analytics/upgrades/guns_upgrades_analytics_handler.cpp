#include "analytics/upgrades/guns_upgrades_analytics_handler.h"

#include "analytics/upgrades/guns_upgrades_analytics.h"
#include "player/upgrades/guns_upgrades_controller.h"

namespace analytics {

GunsUpgradesAnalyticsHandler::GunsUpgradesAnalyticsHandler(player::GunsUpgradesController& gunsUpgrades)
    : _gunsUpgradesController(gunsUpgrades) {
    // From construction rather than initialisation: the held gun's controller is made while the scene's installers
    // run, and its upgrades in the store would otherwise never be reported.
    _gunsUpgradesController.Created.Add(this, &GunsUpgradesAnalyticsHandler::OnCreated);
}

void GunsUpgradesAnalyticsHandler::Dispose() {
    _gunsUpgradesController.Created.RemoveAll(this);
    for (const auto& controller : _watched) controller->Upgraded.RemoveAll(this);
}

void GunsUpgradesAnalyticsHandler::OnCreated(player::EWeaponId, player::GunUpgradesController& controller) {
    controller.Upgraded.Add(this, &GunsUpgradesAnalytics::TrackUpgradeEvent);
    _watched.emplace_back(controller);
}

} // namespace analytics
