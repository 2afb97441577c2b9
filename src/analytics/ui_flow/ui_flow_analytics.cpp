/*
 * Builds "ui_flow" events for flow nodes and views that are entered or left. The four functions
 * for them settle the placement first: the caller's own if it gives one, else the last one saved.
 * Of the four, only entering a node saves a new placement; the others read that state without
 * changing it.
 */
#include "analytics/ui_flow/ui_flow_analytics.h"

#include "analytics/levels/level_context.h"
#include "engine/ui/flow/flow_controller.h"

namespace analytics {

void UIFlowAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("id", _id);
    data.Set("action", _action);
    data.SetUnlessEmpty("type", _type);
    data.SetUnlessEmpty("placement", _placement);
}

namespace UIFlowAnalytics {
namespace {

// The type is local to this file, so other files reach the text only through the functions below.
struct LastPlacement {
    std::string text;
};

} // namespace

void TrackFlowNodeEnter(const FlowNode& uiNode, std::string_view placement) {
    TrackEvent({uiNode.Name(), "enter", "node", GetActualPlacement(placement)});
    // Saved after the event is sent, so that the event names the node before: entering "menu" and
    // then "shop" gives "shop" the placement "menu".
    SaveLastPlacement(uiNode.Name());
}

void TrackFlowNodeExit(const FlowNode& uiNode, std::string_view placement) {
    TrackEvent({uiNode.Name(), "exit", "node", GetActualPlacement(placement)});
}

void TrackFlowViewEnter(std::string_view id, std::string_view placement) {
    TrackEvent({id, "enter", "view", GetActualPlacement(placement)});
}

void TrackFlowViewExit(std::string_view id, std::string_view placement) {
    TrackEvent({id, "exit", "view", GetActualPlacement(placement)});
}

void TrackEvent(const UIFlowAnalyticsEventData& record) {
    TrackWithLevelContext("ui_flow", Analytic::ALL_EVENT_SERVICES, record);
}

std::string GetActualPlacement(std::string_view viewPlacement) {
    return GetActualPlacement(GetLastPlacement(), viewPlacement);
}

std::string GetActualPlacement(std::string_view lastPlacement, std::string_view viewPlacement) {
    return std::string(viewPlacement.empty() ? lastPlacement : viewPlacement);
}

const std::string& GetLastPlacement() { return Global<LastPlacement>().text; }

void SaveLastPlacement(std::string_view placement) { Global<LastPlacement>().text = placement; }

} // namespace UIFlowAnalytics

} // namespace analytics
