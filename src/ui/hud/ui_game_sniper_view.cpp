/*
 * Switches the sniper HUD between the mode canvas and the scope. EnterAimingView and
 * ExitAimingView mirror each other, each changing both parts, so callers never set one alone.
 * Showing or hiding the whole view also brings it back to the state without the scope.
 */
#include "ui/hud/ui_game_sniper_view.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/views/ui_view.h"
#include "ui/hud/ui_aim_zone_tutor_view.h"
#include "ui/hud/ui_sniper_aim_view.h"

namespace ui {

ENGINE_REGISTER(UIGameSniperView)

void UIGameSniperView::Validate() const {
    Require(_view && _modeCanvas && _aimView && _aimArea && _aimZoneTutorView, "a part of the sniper view is missing");
}

void UIGameSniperView::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { ExitAimingView(true); });
    // The view can be hidden in the middle of aiming. Waiting for the end of the hiding keeps this
    // reset from swapping the scope for the mode canvas while the view is still going away.
    _viewEventsHandler->HideFinished.Add(this, [this] { ExitAimingView(true); });
}

void UIGameSniperView::Show() { _view->Show(); }

void UIGameSniperView::Hide() { _view->Hide(); }

void UIGameSniperView::EnterAimingView(bool isInstant) {
    _modeCanvas->SetEnabled(false);
    _aimView->Show(isInstant);
}

void UIGameSniperView::ExitAimingView(bool isInstant) {
    _modeCanvas->SetEnabled(true);
    _aimView->Hide(isInstant);
}

bool UIGameSniperView::IsPointInAimingArea(Vector2 screenPoint) const {
    return _aimArea->ContainsScreenPoint(screenPoint);
}

void UIGameSniperView::ReadyScope() const { Image::ReadyLargePictures(_aimView->GetObject()); }

void UIGameSniperView::ChangeTutorState(bool isEnabled) { _aimZoneTutorView->ChangeState(isEnabled); }

} // namespace ui
