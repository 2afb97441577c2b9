/*
 * Keeps the menu hidden while the level map is in transition and shows it afterwards. The map's
 * event drives the view, and the view's own events drive the buttons: they are off from the start
 * of a show, on when it finishes, and off again as soon as a hide starts.
 */
#include "ui/menu/ui_game_menu.h"

#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "meta/level_map/ui_locations_level_map_view.h"

namespace ui {

ENGINE_REGISTER(UIGameMenu)

void UIGameMenu::Construct(meta::UILocationsLevelMapView& levelMapView) {
    _levelMapView = levelMapView;
    levelMapView.TransitionActiveStateChanged.Add(this, &UIGameMenu::OnTransitionActiveStateChanged);
}

void UIGameMenu::Validate() const {
    Require(_view && _startButton && _settingsButton && _shopButton && _noAdsButton,
            "the menu needs its view and four buttons");
}

void UIGameMenu::OnCreate() {
    _startButton->Clicked.Add(this, [this] { StartClicked(); });
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { SetButtonsEnabled(false); });
    _viewEventsHandler->ShowFinished.Add(this, [this] { SetButtonsEnabled(true); });
    _viewEventsHandler->HideStarted.Add(this, [this] { SetButtonsEnabled(false); });
}

void UIGameMenu::OnTransitionActiveStateChanged(bool isActive) {
    if (isActive) {
        // A routine left running on the view could go on changing it after the instant hide.
        _view->StopAllRoutines();
        _view->InstantHide();
    } else {
        _view->Show();
    }
}

void UIGameMenu::SetButtonsEnabled(bool isEnabled) {
    for (const Ref<Button>& button : {_startButton, _noAdsButton, _settingsButton, _shopButton})
        button->SetEnabled(isEnabled);
}

} // namespace ui
