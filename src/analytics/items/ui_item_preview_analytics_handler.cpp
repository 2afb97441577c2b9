/*
 * Reports the product of a view as an item preview each time the view starts to show.
 */
#include "analytics/items/ui_item_preview_analytics_handler.h"

#include "analytics/items/collector_analytics.h"
#include "engine/ui/views/ui_view.h"
#include "services/purchases/views/ui_base_iap_product.h"

namespace analytics {

ENGINE_REGISTER(UIItemPreviewAnalyticsHandler)

void UIItemPreviewAnalyticsHandler::OnCreate() {
    // Made here and not at construction, since it needs the view reference to be filled in
    // already.
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIItemPreviewAnalyticsHandler::OnShowStarted);
}

void UIItemPreviewAnalyticsHandler::OnShowStarted() const {
    CollectorAnalytics::TrackItemPreview(_iapProduct->ProductId(), _type, _placement);
}

} // namespace analytics
