/*
 * Builds the stock curves by type and checks that a curve spans the time from 0 to 1.
 */
#include "ui/damage_numbers/animation_tween_curve.h"

namespace ui {

Curve AnimationTweenCurve::GetCurveByType(TweenType type, const Curve& curve, bool isInverted) {
    constexpr float K_RIGHT_ANGLE_IN_RADS = Math::Pi / 2;
    const float start = isInverted ? 1 : 0;
    // Inverting swaps the two ends: start 1 gives end 0.
    const float end = 1 - start;
    switch (type) {
        case TweenType::Linear: return Curve::Linear(0, start, 1, end);
        case TweenType::Deceleration:
            return {{{0, start, -K_RIGHT_ANGLE_IN_RADS, K_RIGHT_ANGLE_IN_RADS}, {1, end, 0, 0}}};
        case TweenType::Harmonic: return Curve::EaseInOut(0, start, 1, end);
        case TweenType::Custom: break;
    }
    // Custom lands here, and isInverted has no effect on it.
    return curve;
}

bool AnimationTweenCurve::IsCurveNormalised(const Curve& curve) {
    // Looks at key times only, not values. The empty test must come first, as front and back need
    // a key.
    return !curve.keys.empty() && Math::Approximately(curve.keys.front().time, 0) &&
           Math::Approximately(curve.keys.back().time, 1);
}

} // namespace ui
