/*
 * Turns an earning or a spending of currency into analytics. Small records for the balance, the
 * change and its kind are built on the stack, sent together as one event to the main services, and
 * then partly or wholly handed to the DevToDev currency analytics. The records write distinct
 * parameter names, so they can share an event. A report of the current balance skips the records
 * and goes straight to the DevToDev wrapper.
 */
#include "analytics/currencies/currencies_analytics.h"

#include <cmath>

#include "foundation/currency/currency_controller.h"
#include "services/analytics/analytic.h"
#include "services/analytics/dev2dev/dev2dev_currencies_analytics.h"
#include "services/analytics/dev2dev/dev2dev_currencies_analytics_wrapper.h"

namespace analytics {

using services::Analytic;
using services::EventParameters;

// Reads the balance at the time of the call, so later changes do not alter the record. A balance
// of 10.2 is sent as 11, while the amount of a change is sent unrounded.
CurrencyAnalyticsEventData::CurrencyAnalyticsEventData(const foundation::CurrencyController& currency)
    : Id(currency.Type()), Total(std::ceil(currency.Amount())) {}

void CurrencyAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("id", Id);
    data.Set("total", Total);
}

void CurrencyChangeAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("reason", Reason);
    data.Set("placement", Placement);
    data.Set("amount", Amount);
}

void CurrencyEarnAnalyticsEventData::GetData(EventParameters& data) const { data.Set("is_bought", IsBought); }

void CurrencySpendAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("item_id", ItemId);
    data.Set("item_type", ItemType);
    data.Set("items_amount", ItemsAmount);
}

namespace CurrenciesAnalytics {

void TrackCurrencyEarn(const foundation::CurrencyController& currency, std::string_view reason,
                       std::string_view placement, float amount, bool isBought) {
    const CurrencyAnalyticsEventData balance(currency);
    const CurrencyChangeAnalyticsEventData change(reason, placement, amount);
    const CurrencyEarnAnalyticsEventData earn(isBought);
    Analytic::TrackEvent("currency_earn", Analytic::MAIN_SERVICES, {&balance, &change, &earn});
    services::Dev2DevCurrenciesAnalytics::TrackD2DEarnResourcesEvent(balance, change, earn);
}

void TrackCurrencySpend(const foundation::CurrencyController& currency, std::string_view reason,
                        std::string_view placement, float amount, std::string_view itemType, std::string_view itemId,
                        int itemsAmount) {
    const CurrencyAnalyticsEventData balance(currency);
    const CurrencyChangeAnalyticsEventData change(reason, placement, amount);
    const CurrencySpendAnalyticsEventData spend(itemType, itemId, itemsAmount);
    Analytic::TrackEvent("currency_spend", Analytic::MAIN_SERVICES, {&balance, &change, &spend});
    // The reason, placement and amount are not passed on here, unlike for an earning.
    services::Dev2DevCurrenciesAnalytics::TrackD2DSpendResourcesEvent(balance, spend);
}

void TrackCurrentBalance(const platform::Balance& balance) {
    services::Dev2DevCurrenciesAnalyticsWrapper::TrackCurrentBalance(balance);
}

} // namespace CurrenciesAnalytics

} // namespace analytics
