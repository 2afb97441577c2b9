#pragma once

#include <vector>

#include "engine/core/random.h"
#include "prelude.h"

namespace framework::ItemSelection {

enum class Method { Random, RandomExcludeLast, Sequence };
ENGINE_ENUM(Method, Random, RandomExcludeLast, Sequence)

/// None from an empty list. `last` follows the choice; RandomExcludeLast moves the last choice to the list's front.
template <class T>
T* Select(std::vector<T>& items, int& last, Method method) {
    const int count = static_cast<int>(items.size());
    if (count == 0) return nullptr;
    if (method == Method::Random) {
        last = Random::Range(0, count);
    } else if (method == Method::Sequence) {
        last = Math::Max(last + 1, 0) % count;
    } else if (count < 2) {
        last = 0;
    } else {
        std::swap(items[0], items[Math::Clamp(last, 0, count - 1)]);
        last = Random::Range(1, count);
    }
    return &items[last];
}

} // namespace framework::ItemSelection
