/*
 * Remaps ranges, clamps vectors by axis or by length, and steps through combinations of indices,
 * whose current choice is kept between calls and advanced in place.
 */
#include "foundation/math/math_extensions.h"

#include <numeric>

namespace foundation::MathExtensions {

namespace {

template <class Vector>
Vector ClampEach(Vector value, Vector min, Vector max) {
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = Math::Clamp(value[axis], min[axis], max[axis]);
    return value;
}

template <class Vector>
Vector ClampLength(Vector value, float min, float max) {
    // Squares are compared to avoid a root, which holds only for limits that are not negative.
    const float squared = Math::SqrLength(value);
    if (squared > max * max) return Math::Normalized(value) * max;
    if (squared < min * min) return Math::Normalized(value) * min;
    return value;
}

} // namespace

float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
}

float Remap(int value, int fromMin, int fromMax, int toMin, int toMax) {
    if (fromMin == fromMax) return toMin;
    // Widened first, so that the differences cannot overflow an int. Multiplying before dividing
    // keeps precision: 5 from 0..10 to 0..3 is 15 / 10, which gives 1.
    return toMin + (int64_t{toMax} - toMin) * (int64_t{value} - fromMin) / (int64_t{fromMax} - fromMin);
}

Vector2 ClampVectorValues(Vector2 value, Vector2 min, Vector2 max) { return ClampEach(value, min, max); }
Vector3 ClampVectorValues(Vector3 value, Vector3 min, Vector3 max) { return ClampEach(value, min, max); }
Vector2 ClampMagnitude(Vector2 value, float min, float max) { return ClampLength(value, min, max); }
Vector3 ClampMagnitude(Vector3 value, float min, float max) { return ClampLength(value, min, max); }

const std::vector<int>* Combinations::Next() {
    if (_selectAmount < 1 || _selectAmount > _length) return nullptr;
    if (_result.empty()) {
        _result.resize(_selectAmount);
        std::iota(_result.begin(), _result.end(), 0);
        return &_result;
    }
    // Finds the last place that can still rise, and refills those after it with consecutive
    // indices. For 2 of 4, {0, 3} has its last place at its highest, so the first rises and gives
    // {1, 2}.
    for (int place = _selectAmount - 1; place >= 0; --place) {
        const int highest = _length - _selectAmount + place;
        if (_result[place] == highest) continue;
        std::iota(_result.begin() + place, _result.end(), _result[place] + 1);
        return &_result;
    }
    return nullptr;
}

} // namespace foundation::MathExtensions
