/*
 * Sends each change of value, set or animated, through Show, which keeps the value, the fill and
 * the label in step.
 */
#include "engine/ui/widgets/progress_bar.h"

#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace engine {

ENGINE_REGISTER(ProgressBar)

void ProgressBar::SetProgress(float progress) {
    // Otherwise a running animation would overwrite the new value.
    _animation.Kill();
    Show(progress);
}

void ProgressBar::AnimateTo(float progress) {
    _animation.Kill();
    // Starts from the value shown now, so a new target mid-way causes no jump.
    _animation = Tween::Value(this, _progress, progress, _duration, [this](float now) { Show(now); }).RealTime();
}

void ProgressBar::Show(float progress) {
    _progress = Math::Clamp01(progress);
    if (_fill) _fill->SetFillAmount(_progress);
    if (_label) _label->SetText(Format(_labelFormat, _progress * 100));
}

} // namespace engine
