/*
 * Ties a view's show event to the picture and its aspect ratio. Construct has to supply the levels
 * system before the view is first shown.
 */
#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class AspectRatioFitter;
class Image;
class UIView;
} // namespace engine

namespace game {
class LocationsLevelsSystem;
} // namespace game

namespace ui {

/// Fits the picture of the current location to the screen.
class UIBackgroundView final : public Component {
public:
    void Construct(game::LocationsLevelsSystem& levelsSystem);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnShowStarted();

    Ref<UIView> _view;
    Ref<Image> _backgroundImage;
    Ref<AspectRatioFitter> _backgroundAspectRatioFitter;
    // Comes from Construct, so unlike the three above it is not among the component's listed
    // fields.
    Ref<game::LocationsLevelsSystem> _levelsSystem;

    // Empty until OnCreate, because the handler is built around _view.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIBackgroundView, (Component), (_view, _backgroundImage, _backgroundAspectRatioFitter))
};

} // namespace ui
