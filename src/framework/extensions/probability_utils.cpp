#include "framework/extensions/probability_utils.h"

#include <numeric>

#include "engine/core/random.h"

namespace framework::ProbabilityUtils {

int RandomChoiceFollowingDistribution(std::span<const float> weights) {
    std::vector<float> totals(weights.size());
    std::partial_sum(weights.begin(), weights.end(), totals.begin());
    const float drawn = Math::Min(Random::Range(0.0f, totals.back()), totals.back());
    // Bisection: a total met exactly is the answer wherever the halving meets it, even among equal totals.
    int low = 0;
    int high = static_cast<int>(totals.size()) - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (totals[middle] == drawn) return middle;
        if (totals[middle] < drawn) {
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

} // namespace framework::ProbabilityUtils
