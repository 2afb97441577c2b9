#pragma once

#include "services/analytics/analytics_event_data.h"

namespace services {
class RateUs;
}

namespace analytics {

/// Where the player was asked for a rating, and the stars given.
struct RateUsAnalyticsEventData final : services::BaseAnalyticsEventData {
    RateUsAnalyticsEventData(std::string_view placement, int amount) : Placement(placement), Amount(amount) {}
    void GetData(services::EventParameters& data) const override;

    std::string Placement;
    int Amount;
};

namespace RateUsAnalytics {
void TrackEvent(std::string_view placement, int amount);
}

/// Reports each result of the rating popup.
class RateUsAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit RateUsAnalyticsHandler(services::RateUs& rateUs) : _rateUs(rateUs) {}

    void Initialize() override;
    void Dispose() override;

private:
    services::RateUs& _rateUs;
};

} // namespace analytics
