#pragma once

#include "services/analytics/analytics_event_data.h"

namespace engine {
class FlowNode;
}

namespace analytics {

/// A screen that is entered or left.
struct UIFlowAnalyticsEventData final : services::BaseAnalyticsEventData {
    UIFlowAnalyticsEventData(std::string_view id, std::string_view action, std::string_view type,
                             std::string_view placement)
        : id(id), action(action), type(type), placement(placement) {}
    void GetData(services::EventParameters& data) const override;

    std::string id;
    std::string action;
    std::string type;
    std::string placement;
};

/// An empty placement stands for the flow node that was entered last.
namespace UIFlowAnalytics {

void TrackFlowNodeEnter(const FlowNode& uiNode, std::string_view placement = {});
void TrackFlowNodeExit(const FlowNode& uiNode, std::string_view placement = {});
void TrackFlowViewEnter(std::string_view id, std::string_view placement);
void TrackFlowViewExit(std::string_view id, std::string_view placement);
void TrackEvent(const UIFlowAnalyticsEventData& record);

std::string GetActualPlacement(std::string_view viewPlacement);
std::string GetActualPlacement(std::string_view lastPlacement, std::string_view viewPlacement);
const std::string& GetLastPlacement();
void SaveLastPlacement(std::string_view placement);

} // namespace UIFlowAnalytics

} // namespace analytics
