/*
 * Guards the restart button so that it works only while the view is fully shown and no restart is
 * under way. A press offers an interstitial first, and RestartClicked is raised from the callback
 * that ends it.
 */
#include "ui/hud/ui_gameplay_view.h"

#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "game/levels/levels_system.h"
#include "services/advertising/advertisement.h"

namespace ui {

ENGINE_REGISTER(UIGameplayView)

void UIGameplayView::Construct(services::Advertisement& advertisement, game::ILevelsSystem& levelsSystem) {
    _advertisement = advertisement;
    _levelsSystem = levelsSystem;
}

void UIGameplayView::Validate() const { Require(_view && _restartButton, "_view or _restartButton is missing"); }

void UIGameplayView::OnCreate() {
    _restartButton->Clicked.Add(this, &UIGameplayView::OnRestartButtonClicked);
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { _restartButton->SetEnabled(false); });
    _viewEventsHandler->ShowFinished.Add(this, [this] { _restartButton->SetEnabled(true); });
    _viewEventsHandler->HideStarted.Add(this, [this] { _restartButton->SetEnabled(false); });
}

void UIGameplayView::OnRestartButtonClicked() {
    // Disabled before the request: if the callback came at once, disabling afterwards would undo
    // its re-enabling and leave the button dead.
    _restartButton->SetEnabled(false);
    _advertisement->TryShowInterstitial("level_restart", _levelsSystem->LevelNumber(),
                                        {this, &UIGameplayView::OnInterstitialEnded});
}

void UIGameplayView::OnInterstitialEnded() {
    // Enabled before the event, so that a listener that hides the view has the last word, through
    // HideStarted.
    _restartButton->SetEnabled(true);
    RestartClicked();
}

} // namespace ui
