/*
 * Maps progress from 0 to 1 onto the standard easing curves. A table holds just the "in" curve of
 * each family, and Evaluate mirrors it to get the "out" and "in-out" forms, so the table and the
 * enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float Bounce(float t) {
    struct Hop {
        float end, middle, top;
    };
    constexpr Hop HOPS[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float time = (1 - t) * 2.75f;
    for (const Hop& hop : HOPS)
        if (time <= hop.end) return 1 - hop.top - (time - hop.middle) * (time - hop.middle);
    return 0;
}

/// The "in" curve of each family, in the order of Ease. The other two are made by mirroring it.
constexpr float (*FAMILIES[])(float) = {
    [](float t) { return 1 - std::cos(t * Math::Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    Bounce,
};

} // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Math::Clamp01(t);
    if (ease == Ease::Unset) ease = Ease::OutQuad;
    // OutQuad gives index 4: family 1, form 1, so t = 0.5 yields 1 - 0.25 = 0.75.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = FAMILIES[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace engine
