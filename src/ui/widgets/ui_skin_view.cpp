/*
 * Tints the image by a tween that has the component as its target, killing the one before so that
 * two never compete for the colour.
 */
#include "ui/widgets/ui_skin_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_tweens.h"

namespace ui {

ENGINE_REGISTER(UISkinView)

void UISkinView::Validate() const { Require(_image, "_image is missing"); }

void UISkinView::SetColor(Color color, float duration, Callback<> callback) {
    KillTween();
    UITweens::Recolor(_image, color, duration).Target(this).OnComplete(std::move(callback));
}

void UISkinView::KillTween() { Tween::Kill(this); }

} // namespace ui
