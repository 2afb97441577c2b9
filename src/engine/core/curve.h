#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {

/// A point of a Curve. The tangents are slopes, in value per unit of time.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    ENGINE_RECORD(CurveKey, (time, value, inTangent, outTangent))
};

/// A function drawn through keys in time order. It holds its end values outside them, and is 0 without any.
struct Curve {
    std::vector<CurveKey> keys;

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    ENGINE_RECORD(Curve, (keys))
};

} // namespace engine
