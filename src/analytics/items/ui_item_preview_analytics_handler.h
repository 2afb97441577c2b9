/*
 * Declares a component that watches a view and reports the product on it, with the type and
 * placement taken from its own fields.
 */
#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class UIView;
}
namespace services {
class UIBaseIapProduct;
}

namespace analytics {

/// Reports the product on a view whenever that is shown.
class UIItemPreviewAnalyticsHandler final : public Component {
private:
    void OnCreate() override;
    void OnShowStarted() const;

    Ref<UIView> _view;
    Ref<services::UIBaseIapProduct> _iapProduct;
    std::string _placement;
    std::string _type;

    // Empty until OnCreate; owned here, so the subscription made on it ends with the component.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIItemPreviewAnalyticsHandler, (Component), (_view, _iapProduct, _placement, _type))
};

} // namespace analytics
