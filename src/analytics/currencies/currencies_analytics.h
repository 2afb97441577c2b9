/*
 * Declares the records that make up a currency event and the functions that send them. An earning
 * combines the balance, the change and the earning record; a spending has the purchase in place of
 * the last. Callers hand over plain values and need not build the records themselves.
 */
#pragma once

#include "services/analytics/analytics_event_data.h"

namespace foundation {
class CurrencyController;
}

namespace analytics {

/// A currency and its balance, rounded up.
struct CurrencyAnalyticsEventData final : services::BaseAnalyticsEventData {
    explicit CurrencyAnalyticsEventData(const foundation::CurrencyController& currency);
    void GetData(services::EventParameters& data) const override;

    std::string Id;
    // Whole after rounding up, so a remainder of 0.1 counts as 1.
    float Total;
};

/// Why, where and by how much a balance changes.
struct CurrencyChangeAnalyticsEventData final : services::BaseAnalyticsEventData {
    CurrencyChangeAnalyticsEventData(std::string_view reason, std::string_view placement, float amount)
        : Reason(reason), Placement(placement), Amount(amount) {}
    void GetData(services::EventParameters& data) const override;

    // Copied from the view, so the record does not depend on the caller's string staying alive.
    std::string Reason;
    std::string Placement;
    float Amount;
};

/// Whether an earning was paid for with real money.
struct CurrencyEarnAnalyticsEventData final : services::BaseAnalyticsEventData {
    explicit CurrencyEarnAnalyticsEventData(bool isBought) : IsBought(isBought) {}
    void GetData(services::EventParameters& data) const override;

    bool IsBought;
};

/// What was bought with a currency.
struct CurrencySpendAnalyticsEventData final : services::BaseAnalyticsEventData {
    CurrencySpendAnalyticsEventData(std::string_view itemType, std::string_view itemId, int itemsAmount)
        : ItemType(itemType), ItemId(itemId), ItemsAmount(itemsAmount) {}
    void GetData(services::EventParameters& data) const override;

    std::string ItemType;
    std::string ItemId;
    int ItemsAmount;
};

namespace CurrenciesAnalytics {

// The balance sent is the one that the currency has during the call, so whether it includes the
// amount depends on when the caller reports.
void TrackCurrencyEarn(const foundation::CurrencyController& currency, std::string_view reason,
                       std::string_view placement, float amount, bool isBought);
// The type comes before the id, and both are text, so the compiler does not notice when a caller
// swaps them.
void TrackCurrencySpend(const foundation::CurrencyController& currency, std::string_view reason,
                        std::string_view placement, float amount, std::string_view itemType, std::string_view itemId,
                        int itemsAmount);
void TrackCurrentBalance(const platform::Balance& balance);

} // namespace CurrenciesAnalytics

} // namespace analytics
