/*
 * Decides when the shooting hint is seen, through two separate switches. SetHintVisible shows or
 * fades the canvas group with the state of the run, while SwitchShootZone and OnUpdate control the
 * finger overlay. SwitchShootZone also restarts the inactivity clock that OnUpdate checks.
 */
#include "ui/hud/ui_game_shooting_info_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/views/ui_view.h"
#include "game/flow/game_controller.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_controller.h"
#include "ui/hud/ui_game_tutorial_view.h"

namespace ui {

ENGINE_REGISTER(UIGameShootingInfoView)

void UIGameShootingInfoView::Construct(game::GameController& gameController, game::LevelsController& levelsController) {
    _gameController = gameController;
    _levelsController = levelsController;
}

void UIGameShootingInfoView::Validate() const {
    Require(_view && _canvasGroup && _uiTutorialView && _tapText, "a part of the hint is missing");
}

void UIGameShootingInfoView::OnCreate() {
    // The HUD also comes back in the middle of a run, after a boss has been presented.
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { SetHintVisible(_gameController->IsGameActive(), true); });
    SetHintVisible(false, true);
}

void UIGameShootingInfoView::OnStart() {
    _gameController->GameActiveChanged.Add(this, [this](bool isActive) { SetHintVisible(isActive, false); });
}

void UIGameShootingInfoView::OnUpdate() {
    const bool isIdle = _gameController->IsGameActive() && _isEnabled && Time::Now() > _showInactivityInfoTime;
    // This runs on each idle frame, but SetActiveState returns early once the overlay is shown.
    if (isIdle) _uiTutorialView->SetActiveState(true);
}

void UIGameShootingInfoView::SwitchShootZone(bool isEnabled) {
    _isEnabled = isEnabled;
    // Restarted on each call, whichever way the zone is switched. With 5 s, a call at 12 lets the
    // overlay appear after 17, provided the zone is still enabled.
    _showInactivityInfoTime = Time::Now() + _maxInactiveTime;
    const auto level = _levelsController->CurrentLevelConfig();
    // Off an onboarding level, or with no level loaded, this is false even when the zone is
    // enabled; the overlay is then hidden here and left to the inactivity clock.
    const bool isTeaching = isEnabled && level && level->IsOnboarding();
    _tapText->GetObject().SetActive(isTeaching);
    _uiTutorialView->SetActiveState(isTeaching);
}

void UIGameShootingInfoView::SetHintVisible(bool isVisible, bool immediately) {
    // A fade still running would go on writing over the alpha set below.
    Tween::Kill(_canvasGroup);
    // Takes effect at once, even while the alpha is still fading.
    _canvasGroup->SetInteractable(isVisible);
    const float alpha = isVisible ? 1 : 0;
    if (immediately) {
        _canvasGroup->SetAlpha(alpha);
    } else {
        UITweens::Fade(_canvasGroup, alpha, _showingCanvasDuration);
    }
}

} // namespace ui
