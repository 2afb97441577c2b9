/*
 * Narrows the inherited clip to an enabled mask's upright bounds, carried along by the inherited
 * motion; nested masks intersect, so each leaves only what those above it left.
 */
#include "engine/ui/canvas/mask.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(Mask)

void Mask::Affect(Inheritance& inheritance) const {
    if (!IsEnabled()) return;
    const Rect bounds = GetRectTransform().WorldBounds();
    const auto moved = [&](Vector2 point) {
        return Vector2(Math::MultiplyPoint(inheritance.motion, Vector3(point, 0)));
    };
    const Rect clip = Rect::FromMinMax(moved(bounds.Min()), moved(bounds.Max()));
    inheritance.clip = inheritance.clip ? inheritance.clip->Intersection(clip) : clip;
}

} // namespace engine
