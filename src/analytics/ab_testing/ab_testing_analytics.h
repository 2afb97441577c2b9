#pragma once

#include "services/analytics/analytics_event_data.h"

namespace analytics {

/// A group of an A/B test that the player joins or leaves.
struct ABTestingAnalyticsEventData final : services::BaseAnalyticsEventData {
    ABTestingAnalyticsEventData(std::string_view test, std::string_view group, std::string_view action)
        : test(test), group(group), action(action) {}
    void GetData(services::EventParameters& data) const override;

    std::string test;
    std::string group;
    std::string action;
};

namespace ABTestingAnalytics {

void TrackABTestingEnter(std::string_view test, std::string_view group);
void TrackABTestingExit(std::string_view test, std::string_view group);

} // namespace ABTestingAnalytics

} // namespace analytics
