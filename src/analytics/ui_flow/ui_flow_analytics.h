/*
 * Defines the record of a screen event and the functions that fill in its placement and send it;
 * the name saved when a node is entered links one call to the next.
 */
#pragma once

#include "services/analytics/analytics_event_data.h"

namespace engine {
class FlowNode;
}

namespace analytics {

/// A screen that is entered or left.
class UIFlowAnalyticsEventData final : public services::BaseAnalyticsEventData {
public:
    // Copies all four texts, so temporaries may be passed, as the tracking functions do with the
    // placement.
    UIFlowAnalyticsEventData(std::string_view id, std::string_view action, std::string_view type,
                             std::string_view placement)
        : _id(id), _action(action), _type(type), _placement(placement) {}

    const std::string& Id() const { return _id; }
    const std::string& Action() const { return _action; }
    const std::string& Type() const { return _type; }
    const std::string& Placement() const { return _placement; }
    void GetData(services::EventParameters& data) const override;

private:
    std::string _id;
    std::string _action;
    std::string _type;
    std::string _placement;
};

/// An empty placement stands for the flow node that was entered last.
namespace UIFlowAnalytics {

void TrackFlowNodeEnter(const FlowNode& uiNode, std::string_view placement = {});
void TrackFlowNodeExit(const FlowNode& uiNode, std::string_view placement = {});
void TrackFlowViewEnter(std::string_view id, std::string_view placement);
void TrackFlowViewExit(std::string_view id, std::string_view placement);
void TrackEvent(const UIFlowAnalyticsEventData& record);

std::string GetActualPlacement(std::string_view viewPlacement);
// Depends on its arguments alone: "menu" and an empty view placement give "menu", while "menu" and
// "popup" give "popup".
std::string GetActualPlacement(std::string_view lastPlacement, std::string_view viewPlacement);
// The reference shows later saves too; copy the text to keep it.
const std::string& GetLastPlacement();
void SaveLastPlacement(std::string_view placement);

} // namespace UIFlowAnalytics

} // namespace analytics
