#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class RectTransform;
struct Inheritance;

/// The look from which something arrives at its resting place. It moves only what is drawn, never the Transform.
struct UIMotion {
    float alpha = 0;
    float scale = 1;
    /// In the object's own units.
    Vector2 offset{0};
    /// Unscaled seconds.
    float duration = 0.2f;
    Ease ease = Ease::OutQuad;

    /// `arrival` is already eased: 0 is away and 1 at rest.
    void Apply(float arrival, const RectTransform& rect, Inheritance& inheritance) const;

    ENGINE_RECORD(UIMotion, (alpha, scale, offset, duration, ease))
};

} // namespace engine
