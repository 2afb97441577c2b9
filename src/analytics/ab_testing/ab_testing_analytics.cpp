/*
 * Sends the events for entering and leaving an A/B test under one name, ab_group, told apart by an
 * action of add or remove, together with the level context.
 */
#include "analytics/ab_testing/ab_testing_analytics.h"

#include "analytics/levels/level_context.h"

namespace analytics {

void ABTestingAnalyticsEventData::GetData(services::EventParameters& data) const {
    // Test "speed" and group "b" are sent as "speed:b".
    data.Set("ab_group_name", _test + ":" + _group);
    data.SetUnlessEmpty("action", _action);
}

void ABTestingAnalytics::TrackABTestingEnter(std::string_view test, std::string_view group) {
    TrackWithLevelContext("ab_group", Analytic::ALL_EVENT_SERVICES, ABTestingAnalyticsEventData(test, group, "add"));
}

void ABTestingAnalytics::TrackABTestingExit(std::string_view test, std::string_view group) {
    TrackWithLevelContext("ab_group", Analytic::ALL_EVENT_SERVICES, ABTestingAnalyticsEventData(test, group, "remove"));
}

} // namespace analytics
