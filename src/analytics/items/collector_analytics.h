#pragma once

#include "services/analytics/analytics_event_data.h"

namespace analytics {

/// How an item was paid for.
enum class ECostType { NONE = 0, SOFT = 2, CRYSTALS = 4, REAL = 8, ADS = 16 };
ENGINE_ENUM(ECostType, NONE, SOFT, CRYSTALS, REAL, ADS)

/// Something that the player has received, and at what cost.
struct ItemReceiveAnalyticsEventData final : services::BaseAnalyticsEventData {
    ItemReceiveAnalyticsEventData(std::string_view id, std::string_view type, std::string_view placement, int cost,
                                  std::string_view costType, int softBalance)
        : id(id), type(type), placement(placement), cost(cost), costType(costType), softBalance(softBalance) {}
    void GetData(services::EventParameters& data) const override;

    std::string id;
    std::string type;
    std::string placement;
    int cost;
    std::string costType;
    int softBalance;
};

/// Something that the player has looked at.
struct ItemPreviewAnalyticsEventData final : services::BaseAnalyticsEventData {
    ItemPreviewAnalyticsEventData(std::string_view id, std::string_view type, std::string_view placement)
        : id(id), type(type), placement(placement) {}
    void GetData(services::EventParameters& data) const override;

    std::string id;
    std::string type;
    std::string placement;
};

/// A skin that has become available. No event carries it at present.
struct SkinUnlockAnalyticsEventData final : services::BaseAnalyticsEventData {
    SkinUnlockAnalyticsEventData(std::string_view skinName, std::string_view placement, std::string_view skinType)
        : skinName(skinName), placement(placement), skinType(skinType) {}
    void GetData(services::EventParameters& data) const override;

    std::string skinName;
    std::string placement;
    std::string skinType;
};

namespace CollectorAnalytics {

void TrackItemReceive(std::string_view id, std::string_view type, int cost, ECostType costType,
                      std::string_view placement, int softBalance);
void TrackItemReceive(std::string_view id, std::string_view type, int cost, std::string_view costType,
                      std::string_view placement, int softBalance);
void TrackItemPreview(std::string_view id, std::string_view type, std::string_view placement);

} // namespace CollectorAnalytics

} // namespace analytics
