#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class CanvasGroup;
class Text;
class UIView;
} // namespace engine

namespace game {
class GameController;
class LevelsController;
} // namespace game

namespace ui {

class UIGameTutorialView;

/// Tells the player how to shoot: whenever they are not shooting on an onboarding level, and after a long pause
/// elsewhere.
class UIGameShootingInfoView final : public Component {
public:
    void Construct(game::GameController& gameController, game::LevelsController& levelsController);
    void Validate() const override;

    /// True while the player could start shooting.
    void SwitchShootZone(bool isEnabled);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void SetHintVisible(bool isVisible, bool immediately);

    float _showingCanvasDuration = 0.5f;
    float _maxInactiveTime = 5;
    Ref<UIView> _view;
    Ref<CanvasGroup> _canvasGroup;
    Ref<UIGameTutorialView> _uiTutorialView;
    Ref<Text> _tapText;

    Ref<game::GameController> _gameController;
    Ref<game::LevelsController> _levelsController;
    float _showInactivityInfoTime = 0;
    bool _isEnabled = true;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameShootingInfoView, (Component),
                     (_showingCanvasDuration, _maxInactiveTime, _view, _canvasGroup, _uiTutorialView, _tapText))
};

} // namespace ui
