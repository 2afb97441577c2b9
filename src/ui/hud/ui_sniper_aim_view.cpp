/*
 * Runs both show and hide through one alpha fade on the scope's canvas group. An instant request
 * starts the same tween and completes it at once.
 */
#include "ui/hud/ui_sniper_aim_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace ui {

ENGINE_REGISTER(UISniperAimView)

void UISniperAimView::Validate() const { Require(_canvasGroup, "_canvasGroup is missing"); }

void UISniperAimView::SetAlpha(float alpha, bool instant) {
    // A fade still running the other way would go on writing the same alpha.
    Tween::Kill(_canvasGroup);
    const Tween fade = UITweens::Fade(_canvasGroup, alpha, _showAnimationDuration);
    if (instant) fade.Complete();
}

} // namespace ui
