/*
 * Declares the item records and the functions that send them. The cost type of a received item can
 * be given as an enum value, which is turned into its lower-case name, or directly as text. The
 * records own copies of their texts, so callers may pass temporary strings.
 */
#pragma once

#include "services/analytics/analytics_event_data.h"

namespace analytics {

/// How an item was paid for.
enum class ECostType { NONE = 0, SOFT = 2, CRYSTALS = 4, REAL = 8, ADS = 16 };
// The reported cost type is derived from these names, so renaming a value changes what is sent:
// SOFT goes out as "soft".
ENGINE_ENUM(ECostType, NONE, SOFT, CRYSTALS, REAL, ADS)

/// Something that the player has received, and at what cost.
struct ItemReceiveAnalyticsEventData final : services::BaseAnalyticsEventData {
    ItemReceiveAnalyticsEventData(std::string_view id, std::string_view type, std::string_view placement, int cost,
                                  std::string_view costType, int softBalance)
        : Id(id), Type(type), Placement(placement), Cost(cost), CostType(costType), SoftBalance(softBalance) {}
    void GetData(services::EventParameters& data) const override;

    std::string Id;
    std::string Type;
    std::string Placement;
    int Cost;
    std::string CostType;
    // Passed in by the caller; nothing here looks up the player's balance.
    int SoftBalance;
};

/// Something that the player has looked at.
struct ItemPreviewAnalyticsEventData final : services::BaseAnalyticsEventData {
    ItemPreviewAnalyticsEventData(std::string_view id, std::string_view type, std::string_view placement)
        : Id(id), Type(type), Placement(placement) {}
    void GetData(services::EventParameters& data) const override;

    std::string Id;
    std::string Type;
    std::string Placement;
};

/// A skin that has become available. No event carries it at present.
struct SkinUnlockAnalyticsEventData final : services::BaseAnalyticsEventData {
    // All three arguments are text, so a swapped pair compiles unnoticed; the placement stands
    // second.
    SkinUnlockAnalyticsEventData(std::string_view skinName, std::string_view placement, std::string_view skinType)
        : SkinName(skinName), Placement(placement), SkinType(skinType) {}
    void GetData(services::EventParameters& data) const override;

    std::string SkinName;
    std::string Placement;
    std::string SkinType;
};

namespace CollectorAnalytics {

void TrackItemReceive(std::string_view id, std::string_view type, int cost, ECostType costType,
                      std::string_view placement, int softBalance);
// Sends the cost type as given, without lower-casing it.
void TrackItemReceive(std::string_view id, std::string_view type, int cost, std::string_view costType,
                      std::string_view placement, int softBalance);
void TrackItemPreview(std::string_view id, std::string_view type, std::string_view placement);

} // namespace CollectorAnalytics

} // namespace analytics
