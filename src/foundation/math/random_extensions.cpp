/*
 * Picks an index with a chance in proportion to its weight: for weights 1 and 3, a draw of 2.5
 * gives index 1.
 */
#include "foundation/math/random_extensions.h"

#include <numeric>

namespace foundation {

int RandomExtensions::IndexByWeight(std::span<const float> weights) {
    const float drawn = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        sum += weights[index];
        if (sum >= drawn) return index;
    }
    return 0;
}

} // namespace foundation
