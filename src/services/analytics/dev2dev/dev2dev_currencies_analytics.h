#pragma once

#include "analytics/currencies/currencies_analytics.h"

/// Turns the currency records into DevToDev's currency events. An accrual's amount and a payment's price
/// are the whole balance, not the change; the service's reports are built on that.
namespace services::Dev2DevCurrenciesAnalytics {

void TrackD2DEarnResourcesEvent(const analytics::CurrencyAnalyticsEventData& currency,
                                const analytics::CurrencyChangeAnalyticsEventData& change,
                                const analytics::CurrencyEarnAnalyticsEventData& earn);
void TrackD2DSpendResourcesEvent(const analytics::CurrencyAnalyticsEventData& currency,
                                 const analytics::CurrencySpendAnalyticsEventData& spend);

} // namespace services::Dev2DevCurrenciesAnalytics
