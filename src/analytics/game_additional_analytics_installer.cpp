/*
 * Registers a set of analytics handlers with the container, one binding for each.
 */
#include "analytics/game_additional_analytics_installer.h"

#include "analytics/currencies/currencies_analytics_handler.h"
#include "analytics/device/device_power_analytics.h"
#include "analytics/items/item_preview_analytics_handler.h"
#include "analytics/levels/levels_checkpoints_analytics.h"
#include "analytics/rate_us/rate_us_analytics.h"
#include "analytics/tutorial/tutorial_analytics.h"
#include "analytics/ui_flow/ui_flow_analytics_handler.h"
#include "analytics/upgrades/guns_upgrades_analytics_handler.h"

namespace analytics {

// A handler that only listens is not requested by the objects it listens to, and one created late
// could miss earlier events, hence Eager. AsInterfaces leaves out the class itself, so a handler
// that others must inject by its own type would need AsInterfacesAndSelf.
void GameAdditionalAnalyticsInstaller::InstallBindings(Container& container) {
    container.Bind<DevicePowerAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<CurrenciesAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<GunsUpgradesAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<UIFlowAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<LevelsCheckpointsAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<RateUsAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<ItemPreviewAnalyticsHandler>().AsInterfaces().Eager();
    container.Bind<TutorialAnalyticsHandler>().AsInterfaces().Eager();
}

} // namespace analytics
