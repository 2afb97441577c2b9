#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class Button;
class UIView;
} // namespace engine

namespace meta {
class UILocationsLevelMapView;
} // namespace meta

namespace ui {

/// The screen over a loaded level. Its buttons work only while it is fully shown.
class UIGameMenu final : public Component {
public:
    Event<> StartClicked;

    void Construct(meta::UILocationsLevelMapView& levelMapView);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnTransitionActiveStateChanged(bool isActive);
    void SetButtonsEnabled(bool isEnabled);

    Ref<UIView> _view;
    Ref<Button> _startButton;
    Ref<Button> _settingsButton;
    Ref<Button> _shopButton;
    Ref<Button> _noAdsButton;

    Ref<meta::UILocationsLevelMapView> _levelMapView;
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameMenu, (Component), (_view, _startButton, _settingsButton, _shopButton, _noAdsButton))
};

} // namespace ui
