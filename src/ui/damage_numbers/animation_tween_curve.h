#pragma once

#include "engine/core/curve.h"
#include "prelude.h"

namespace ui {

/// The stock curves of the floating numbers.
struct AnimationTweenCurve {
    enum class TweenType { Linear, Deceleration, Harmonic, Custom };
    ENGINE_NESTED_ENUM(TweenType, Linear, Deceleration, Harmonic, Custom)

    /// From 0 to 1, or from 1 to 0 when inverted; `curve` itself for Custom.
    static Curve GetCurveByType(TweenType type, const Curve& curve, bool isInverted);
    /// Whether its keys run from time 0 to time 1.
    static bool IsCurveNormalised(const Curve& curve);
};

} // namespace ui
