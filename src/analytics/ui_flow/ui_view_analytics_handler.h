#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class UIView;
}

namespace analytics {

/// Reports the showing and hiding of a view that is no node of the flow graph.
class UIViewAnalyticsHandler final : public Component {
public:
    void ChangeViewId(std::string id) { _currentId = std::move(id); }
    void ChangeViewPlacement(std::string placement) { _currentPlacement = std::move(placement); }
    void ResetViewId() { _currentId = _id; }
    void ResetViewPlacement() { _currentPlacement = _placement; }

private:
    void OnStart() override;

    Ref<UIView> _view;
    std::string _id;
    std::string _placement;
    bool _trackShow = false;
    bool _trackHide = false;
    std::string _currentId;
    std::string _currentPlacement;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIViewAnalyticsHandler, (Component), (_view, _id, _placement, _trackShow, _trackHide))
};

} // namespace analytics
