#pragma once

#include "services/analytics/analytics_event_data.h"

namespace analytics {

/// A group of an A/B test that the player joins or leaves.
class ABTestingAnalyticsEventData final : public services::BaseAnalyticsEventData {
public:
    ABTestingAnalyticsEventData(std::string_view test, std::string_view group, std::string_view action)
        : _test(test), _group(group), _action(action) {}

    const std::string& Test() const { return _test; }
    const std::string& Group() const { return _group; }
    void GetData(services::EventParameters& data) const override;

private:
    std::string _test;
    std::string _group;
    std::string _action;
};

namespace ABTestingAnalytics {

void TrackABTestingEnter(std::string_view test, std::string_view group);
void TrackABTestingExit(std::string_view test, std::string_view group);

} // namespace ABTestingAnalytics

} // namespace analytics
