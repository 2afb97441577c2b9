/*
 * Drives a bar and its percentage text from one fraction, at once or by a tween that starts from
 * the last value written.
 */
#include "meta/fillbox/ui_progress_bar.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace meta {

ENGINE_REGISTER(UIProgressBar)

void UIProgressBar::Fill(float progress, bool isInstant, Callback<> callback) {
    // Must precede the reading of _lastProgress below, which the old fill moves as it finishes.
    Tween::Complete(this);
    progress = Math::Clamp01(progress);
    if (isInstant) {
        SetProgress(progress);
        callback();
        return;
    }
    Tween::Value(this, _lastProgress, progress, _fillDuration, [this](float shown) {
        SetProgress(shown);
    }).OnComplete(callback);
}

void UIProgressBar::SetProgress(float progress) {
    _progressText->SetText(Format(_progressString, progress * 100));
    _progressImage->SetFillAmount(progress);
    _lastProgress = progress;
}

} // namespace meta
