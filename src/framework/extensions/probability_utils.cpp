#include "framework/extensions/probability_utils.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace framework::ProbabilityUtils {

int RandomChoiceFollowingDistribution(std::span<const float> weights) {
    std::vector<float> totals(weights.size());
    std::partial_sum(weights.begin(), weights.end(), totals.begin());
    const float drawn = Math::Min(Random::Range(0.0f, totals.back()), totals.back());
    return static_cast<int>(std::ranges::lower_bound(totals, drawn) - totals.begin());
}

} // namespace framework::ProbabilityUtils
