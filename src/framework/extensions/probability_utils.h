#pragma once

#include <span>

#include "prelude.h"

namespace framework::ProbabilityUtils {

/// An index, each as likely as its weight. There must be at least one.
int RandomChoiceFollowingDistribution(std::span<const float> weights);

} // namespace framework::ProbabilityUtils
