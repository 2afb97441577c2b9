#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class Button;
class UIView;
} // namespace engine

namespace services {
class Advertisement;
} // namespace services

namespace game {
class ILevelsSystem;
} // namespace game

namespace ui {

/// The top of the HUD, with the button that gives up the run and starts the level again.
class UIGameplayView final : public Component {
public:
    Event<> RestartClicked;

    void Construct(services::Advertisement& advertisement, game::ILevelsSystem& levelsSystem);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnRestartButtonClicked();
    void OnInterstitialEnded();

    Ref<UIView> _view;
    Ref<Button> _restartButton;

    Ref<services::Advertisement> _advertisement;
    Ref<game::ILevelsSystem> _levelsSystem;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameplayView, (Component), (_view, _restartButton))
};

} // namespace ui
