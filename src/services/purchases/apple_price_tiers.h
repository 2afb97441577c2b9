#pragma once

#include "platform/money/decimal.h"

/// The steps in which the App Store prices products. A tier outside the table throws.
namespace services::ApplePriceTiers {

inline constexpr int NUM_TIERS = 88;

platform::Decimal ActualDollarsForAppleTier(int tier);
std::string Label(int tier);

} // namespace services::ApplePriceTiers
