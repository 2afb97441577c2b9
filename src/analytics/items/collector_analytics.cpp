/*
 * Fills and sends the events for items received and previewed. The track functions copy their
 * arguments into a record and send it through TrackWithLevelContext, which appends the saved level
 * and gun. An empty placement is left out of both events.
 */
#include "analytics/items/collector_analytics.h"

#include "analytics/levels/level_context.h"
#include "engine/core/format.h"

namespace analytics {

void ItemReceiveAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("id", Id);
    data.Set("type", Type);
    data.Set("cost", Cost);
    data.Set("cost_type", CostType);
    data.SetUnlessEmpty("placement", Placement);
    data.Set("soft_balance", SoftBalance);
}

void ItemPreviewAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("id", Id);
    data.Set("type", Type);
    data.SetUnlessEmpty("placement", Placement);
}

void SkinUnlockAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("skin_name", SkinName);
    // The placement goes out under the name unlock_type, and unlike in the item records also when
    // it is empty.
    data.Set("unlock_type", Placement);
    data.Set("skin_type", SkinType);
}

namespace CollectorAnalytics {

void TrackItemReceive(std::string_view id, std::string_view type, int cost, ECostType costType,
                      std::string_view placement, int softBalance) {
    // The lowered name is text, so this calls the other overload and not itself; CRYSTALS arrives
    // there as "crystals".
    TrackItemReceive(id, type, cost, ToLower(EnumName(costType)), placement, softBalance);
}

void TrackItemReceive(std::string_view id, std::string_view type, int cost, std::string_view costType,
                      std::string_view placement, int softBalance) {
    // The record takes the placement before the cost, unlike this function.
    const ItemReceiveAnalyticsEventData item(id, type, placement, cost, costType, softBalance);
    TrackWithLevelContext("item_receive", Analytic::ALL_EVENT_SERVICES, item);
}

void TrackItemPreview(std::string_view id, std::string_view type, std::string_view placement) {
    TrackWithLevelContext("item_preview", Analytic::ALL_EVENT_SERVICES,
                          ItemPreviewAnalyticsEventData(id, type, placement));
}

} // namespace CollectorAnalytics

} // namespace analytics
