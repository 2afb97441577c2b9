/*
 * Fades an overlay and keeps its object active only as long as it is needed. SetActiveState is the
 * way in for each change, and _isShown holds the wanted state from the moment of the call, not
 * from the end of the fade.
 */
#include "ui/hud/ui_game_tutorial_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace ui {

namespace {

constexpr float FADE_DURATION = 0.25f;

} // namespace

ENGINE_REGISTER(UIGameTutorialView)

void UIGameTutorialView::Validate() const { Require(_object && _canvasGroup, "_object or _canvasGroup is missing"); }

// Completing, so that a fade cut short leaves what IsShown says.
void UIGameTutorialView::OnDisable() { Tween::Complete(this); }

void UIGameTutorialView::SetActiveState(bool show, bool immediately, bool force) {
    // OnCreate needs force: _isShown is already false then, and without it the object would keep
    // whatever state it was created in.
    if (show == _isShown && !force) return;
    _isShown = show;
    Tween::Kill(this);
    // Activated before the fade in; on the way out the object stays active until the fade has
    // completed.
    if (show) _object->SetActive(true);
    const Tween fade = UITweens::Fade(_canvasGroup, show ? 1 : 0, FADE_DURATION).Target(this).OnComplete([this] {
        _object->SetActive(_isShown);
    });
    if (immediately) fade.Complete();
}

} // namespace ui
