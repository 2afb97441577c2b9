/*
 * Changes the tint at once or over time; either way the running fade is killed first, or it would
 * keep overwriting `_tint`.
 */
#include "engine/ui/graphics/graphic.h"

namespace engine {

void Graphic::SetTint(Color tint) {
    _tintFade.Kill();
    _tint = tint;
}

void Graphic::CrossFadeTint(Color tint, float duration) {
    _tintFade.Kill();
    _tintFade =
        Tween::Value(this, _tint, tint, duration, [this](Color now) { _tint = now; }).Ease(Ease::Linear).RealTime();
}

} // namespace engine
