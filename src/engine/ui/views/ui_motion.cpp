/*
 * Blends from the away look to rest by changing the inherited tint and motion matrix.
 */
#include "engine/ui/views/ui_motion.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas/ui_element.h"

namespace engine {

void UIMotion::Apply(float arrival, const RectTransform& rect, Inheritance& inheritance) const {
    if (arrival == 1) return;
    inheritance.tint.a *= Math::Lerp(alpha, 1, arrival);

    const Matrix4 toScreen = rect.GetTransform().LocalToWorld();
    const Vector3 center = Math::MultiplyPoint(toScreen, Vector3(rect.PlacedRect().Center(), 0));
    const Vector3 shift = Math::MultiplyVector(toScreen, Vector3(offset * (1 - arrival), 0));
    // Unclamped, so an overshooting ease swells past full size: scale 0.7 at arrival 1.1 gives
    // 1.03.
    const float size = Math::LerpUnclamped(scale, 1, arrival);
    // Scales about the centre: at 200 with size 0.7, 60 + 140 is 200 again.
    inheritance.motion *= Math::TRS(center * (1 - size) + shift, Math::Identity, Vector3(size));
}

} // namespace engine
