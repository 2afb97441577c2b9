/*
 * Writes the ad and in-app revenue records into event parameters under fixed names, which reports
 * depend on.
 */
#include "services/analytics/revenue_event_data.h"

namespace services {

void AdRevenueAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("Mediator", mediator);
    data.Set("AdUnitIdentifier", adUnitIdentifier);
    data.Set("AdFormat", adType);
    data.Set("NetworkName", networkName);
    data.Set("NetworkPlacement", networkPlacement);
    data.Set("Placement", placement);
    data.Set("Currency", currency);
    // Sent as text, so the amount is not rounded to a float as the in-app price below is.
    data.Set("Revenue", revenue.ToString());
    data.Set("Location", location);
}

void IapRevenueAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("inapp_id", id);
    data.Set("inapp_type", type);
    data.Set("currency", currency);
    data.Set("price", price.ToFloat());
    data.Set("placement", placement);
}

} // namespace services
