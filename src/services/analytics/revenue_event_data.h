#pragma once

#include "platform/money/decimal.h"
#include "services/analytics/analytics_event_data.h"

namespace services {

/// What one ad impression paid.
struct AdRevenueAnalyticsEventData final : BaseAnalyticsEventData {
    void GetData(EventParameters& data) const override;

    std::string mediator;
    std::string adUnitIdentifier;
    std::string networkName;
    std::string networkPlacement;
    std::string adType;
    std::string placement;
    platform::Decimal revenue;
    std::string currency;
    std::string location;
};

/// What one purchase paid. Title, transaction and receipt reach only the services' revenue calls.
struct IapRevenueAnalyticsEventData : BaseAnalyticsEventData {
    void GetData(EventParameters& data) const override;

    std::string id;
    std::string type;
    std::string title;
    std::string currency;
    platform::Decimal price;
    std::string transactionId;
    std::string receipt;
    std::string placement;
};

} // namespace services
