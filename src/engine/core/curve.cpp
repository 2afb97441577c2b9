/*
 * Builds curves from keys and evaluates them as cubic Hermite segments, finding the segment by a
 * scan that relies on the keys' time order.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace engine {
namespace {

auto FirstKeyAfter(const std::vector<CurveKey>& keys, float time) {
    return std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
}

} // namespace

Curve Curve::Constant(float value) { return {{{0, value}}}; }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    if (startTime == endTime) return Constant(startValue);
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

// The tangents stay 0, so it is flat at both ends.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto to = FirstKeyAfter(keys, time);
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;

    // Here from.time <= time < to->time, so the span is above zero even when keys share a time.
    const CurveKey& from = *(to - 1);
    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    // The tangents correct the smooth step: for Linear from 0 to 1 at t = 0.25, 0.15625 + 0.5 *
    // 0.1875 gives 0.25.
    const float bend = from.outTangent * (1 - t) - to->inTangent * t;
    return Math::SmoothStep(from.value, to->value, t) + bend * span * t * (1 - t);
}

} // namespace engine
