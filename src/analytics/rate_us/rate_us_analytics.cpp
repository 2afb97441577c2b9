/*
 * Listens for results of the rating popup and sends each one as a "rate_us" event, with the
 * placement and the amount as its parameters.
 */
#include "analytics/rate_us/rate_us_analytics.h"

#include "analytics/levels/level_context.h"
#include "services/rate_us/rate_us.h"

namespace analytics {

void RateUsAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("show_reason", Placement);
    data.Set("rate_result", Amount);
}

void RateUsAnalytics::TrackEvent(std::string_view placement, int amount) {
    TrackWithLevelContext("rate_us", Analytic::MAIN_SERVICES, RateUsAnalyticsEventData(placement, amount));
}

void RateUsAnalyticsHandler::Initialize() { _rateUs.Rated.Add(this, &RateUsAnalytics::TrackEvent); }

// Needs the service to be alive still, as it is held by reference.
void RateUsAnalyticsHandler::Dispose() { _rateUs.Rated.RemoveAll(this); }

} // namespace analytics
