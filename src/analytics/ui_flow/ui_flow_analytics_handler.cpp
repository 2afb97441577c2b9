/*
 * Subscribes in two stages: first to the controller's start, then, each time it starts, to the
 * entering and leaving of each of its nodes.
 */
#include "analytics/ui_flow/ui_flow_analytics_handler.h"

#include "analytics/ui_flow/ui_flow_analytics.h"
#include "engine/ui/flow/flow_controller.h"

namespace analytics {

UIFlowAnalyticsHandler::UIFlowAnalyticsHandler(FlowController& flowController) : _flowController(flowController) {}

void UIFlowAnalyticsHandler::Initialize() {
    _flowController->Started.Add(this, &UIFlowAnalyticsHandler::OnFlowStarted);
}

void UIFlowAnalyticsHandler::Dispose() {
    // Does nothing if the reference is empty.
    if (_flowController) _flowController->Started.RemoveAll(this);
}

void UIFlowAnalyticsHandler::OnFlowStarted() {
    for (FlowNode& node : _flowController->Nodes()) {
        // Old subscriptions go first, so that a flow that starts again does not report its nodes
        // twice.
        node.Entered.RemoveAll(this);
        node.Exited.RemoveAll(this);
        node.Entered.Add(this, [](const FlowNode& entered) { UIFlowAnalytics::TrackFlowNodeEnter(entered); });
        node.Exited.Add(this, [](const FlowNode& left) { UIFlowAnalytics::TrackFlowNodeExit(left); });
    }
}

} // namespace analytics
