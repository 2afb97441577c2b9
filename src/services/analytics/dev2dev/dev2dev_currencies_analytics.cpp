/*
 * Passes an earn or spend record on to the DevToDev wrapper as a single call. Both functions take
 * the amount from the currency's total through WholeTotal, while the other records supply the
 * placement and accrual type or the item.
 */
#include "services/analytics/dev2dev/dev2dev_currencies_analytics.h"

#include <limits>

#include "services/analytics/dev2dev/dev2dev_currencies_analytics_wrapper.h"

namespace services::Dev2DevCurrenciesAnalytics {

using platform::IDevToDev;

namespace {

// Held within the 32 bits the service takes: a balance beyond them would otherwise wrap to a negative amount.
int WholeTotal(const analytics::CurrencyAnalyticsEventData& currency) {
    using Limits = std::numeric_limits<int>;
    // The clamp runs in double, which holds both int limits exactly, so a total of 3,000,000,000
    // is sent as 2,147,483,647.
    return static_cast<int>(std::clamp<double>(currency.Total, Limits::min(), Limits::max()));
}

} // namespace

void TrackD2DEarnResourcesEvent(const analytics::CurrencyAnalyticsEventData& currency,
                                const analytics::CurrencyChangeAnalyticsEventData& change,
                                const analytics::CurrencyEarnAnalyticsEventData& earn) {
    const auto type = earn.IsBought ? IDevToDev::EAccrualType::Bought : IDevToDev::EAccrualType::Earned;
    Dev2DevCurrenciesAnalyticsWrapper::TrackCurrencyAccrual(currency.Id, WholeTotal(currency), change.Placement, type);
}

void TrackD2DSpendResourcesEvent(const analytics::CurrencyAnalyticsEventData& currency,
                                 const analytics::CurrencySpendAnalyticsEventData& spend) {
    // The item count and the price are neighbouring ints, so swapping them would still compile.
    Dev2DevCurrenciesAnalyticsWrapper::TrackVirtualCurrencyPayment(spend.ItemId, spend.ItemType, spend.ItemsAmount,
                                                                   WholeTotal(currency), currency.Id);
}

} // namespace services::Dev2DevCurrenciesAnalytics
