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

    std::string id;
    float total;
};

/// Why, where and by how much a balance changes.
struct CurrencyChangeAnalyticsEventData final : services::BaseAnalyticsEventData {
    CurrencyChangeAnalyticsEventData(std::string_view reason, std::string_view placement, float amount)
        : reason(reason), placement(placement), amount(amount) {}
    void GetData(services::EventParameters& data) const override;

    std::string reason;
    std::string placement;
    float amount;
};

/// Whether an earning was paid for with real money.
struct CurrencyEarnAnalyticsEventData final : services::BaseAnalyticsEventData {
    explicit CurrencyEarnAnalyticsEventData(bool isBought) : isBought(isBought) {}
    void GetData(services::EventParameters& data) const override;

    bool isBought;
};

/// What was bought with a currency.
struct CurrencySpendAnalyticsEventData final : services::BaseAnalyticsEventData {
    CurrencySpendAnalyticsEventData(std::string_view itemType, std::string_view itemId, int itemsAmount)
        : itemType(itemType), itemId(itemId), itemsAmount(itemsAmount) {}
    void GetData(services::EventParameters& data) const override;

    std::string itemType;
    std::string itemId;
    int itemsAmount;
};

namespace CurrenciesAnalytics {

void TrackCurrencyEarn(const foundation::CurrencyController& currency, std::string_view reason,
                       std::string_view placement, float amount, bool isBought);
void TrackCurrencySpend(const foundation::CurrencyController& currency, std::string_view reason,
                        std::string_view placement, float amount, std::string_view itemType, std::string_view itemId,
                        int itemsAmount);
void TrackCurrentBalance(const platform::Balance& balance);

} // namespace CurrenciesAnalytics

} // namespace analytics
