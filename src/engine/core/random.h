#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <iterator>
#include <utility>

/// The game's random numbers, for the main thread. One seed gives one sequence on every machine.
namespace engine::Random {

void Seed(std::uint64_t seed);

std::uint32_t Bits();
/// In [0, 1].
float Value();
/// Includes both ends, which may come in either order.
float Range(float min, float max);
/// Excludes `max`; gives `min` when the two are equal.
int Range(int min, int max);
/// Between the x and y of an authored pair.
inline float Range(Vector2 range) { return Range(range.x, range.y); }

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count)
        std::swap(list[count - 1], list[Range(0, count)]);
}

} // namespace engine::Random
