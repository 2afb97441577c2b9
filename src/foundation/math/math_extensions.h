#pragma once

#include <set>
#include <vector>

#include "prelude.h"

namespace foundation::MathExtensions {

/// Not clamped. An empty source range divides by zero, as floats do.
float Remap(float value, float fromMin, float fromMax, float toMin, float toMax);
/// Divides as integers do. An empty source range gives `toMin`.
float Remap(int value, int fromMin, int fromMax, int toMin, int toMax);

Vector2 ClampVectorValues(Vector2 value, Vector2 min, Vector2 max);
Vector3 ClampVectorValues(Vector3 value, Vector3 min, Vector3 max);
Vector2 ClampMagnitude(Vector2 value, float min, float max);
Vector3 ClampMagnitude(Vector3 value, float min, float max);

/// Walks every choice of `selectAmount` indices below `length`, in lexicographic order.
class Combinations {
public:
    Combinations(int selectAmount, int length) : _selectAmount(selectAmount), _length(length) {}

    /// Always the same list, which the next call overwrites; null after the last choice.
    const std::vector<int>* Next();

private:
    int _selectAmount;
    int _length;
    std::vector<int> _result;
};

/// The first element of each key, in their order.
template <class T, class KeySelector>
std::vector<T> DistinctBy(const std::vector<T>& source, KeySelector keySelector) {
    std::set<std::decay_t<std::invoke_result_t<KeySelector, const T&>>> keys;
    std::vector<T> distinct;
    for (const T& element : source) {
        if (keys.insert(keySelector(element)).second) distinct.push_back(element);
    }
    return distinct;
}

} // namespace foundation::MathExtensions
