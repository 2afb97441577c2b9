/*
 * Connects a view's showing and hiding to the flow analytics, each only if its flag is set.
 */
#include "analytics/ui_flow/ui_view_analytics_handler.h"

#include "analytics/ui_flow/ui_flow_analytics.h"
#include "engine/ui/views/ui_view.h"

namespace analytics {

ENGINE_REGISTER(UIViewAnalyticsHandler)

void UIViewAnalyticsHandler::OnStart() {
    // Overwrites an id or placement changed before the start; later changes count, since the
    // lambdas read the current values when they run.
    ResetViewId();
    ResetViewPlacement();
    _viewEventsHandler.emplace(*_view);
    if (_trackShow) {
        _viewEventsHandler->ShowStarted.Add(
            this, [this] { UIFlowAnalytics::TrackFlowViewEnter(_currentId, _currentPlacement); });
    }
    if (_trackHide) {
        _viewEventsHandler->HideStarted.Add(
            this, [this] { UIFlowAnalytics::TrackFlowViewExit(_currentId, _currentPlacement); });
    }
}

} // namespace analytics
