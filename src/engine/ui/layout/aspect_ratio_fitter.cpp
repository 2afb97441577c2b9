/*
 * Sizes the rectangle to the smallest one of the given ratio that covers the parent.
 */
#include "engine/ui/layout/aspect_ratio_fitter.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(AspectRatioFitter)

void AspectRatioFitter::Fit() {
    if (_aspectRatio <= 0) return;
    const Vector2 parent = GetRectTransform().ParentRect().Size();
    // A parent of 100 by 200 at ratio 1 gives 200 by 200, overflowing sideways.
    const float width = Math::Max(parent.x, parent.y * _aspectRatio);
    GetRectTransform().SetSize({width, width / _aspectRatio});
}

} // namespace engine
