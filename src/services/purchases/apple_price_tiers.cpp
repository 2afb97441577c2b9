/*
 * Builds the table of tier prices at compile time and turns a tier into its price or a label.
 */
#include "services/purchases/apple_price_tiers.h"

#include "engine/core/format.h"

namespace services::ApplePriceTiers {

namespace {

constexpr int StepAfter(int tier) {
    if (tier >= 82) return 100;
    if (tier >= 77) return 50;
    if (tier >= 60) return 10;
    return tier >= 50 ? 5 : 1;
}

constexpr auto ROUNDED_DOLLARS = [] {
    std::array<int, NUM_TIERS> dollars{};
    // These two lie between the steps.
    dollars[63] = 125;
    dollars[69] = 175;
    for (int tier = 1, running = 1; tier < NUM_TIERS; ++tier) {
        // Preset tiers are skipped without moving running: tier 62 is 120, tier 63 is 125 and tier
        // 64 is 130.
        if (dollars[tier] != 0) continue;
        dollars[tier] = running;
        running += StepAfter(tier);
    }
    return dollars;
}();

} // namespace

platform::Decimal ActualDollarsForAppleTier(int tier) {
    const int dollars = ROUNDED_DOLLARS.at(tier);
    // Tier 0 stays free; the others end in .99, so tier 87 gives 1000 - 0.01 = 999.99.
    return platform::Decimal::FromDouble(dollars == 0 ? 0 : dollars - 0.01);
}

std::string Label(int tier) {
    return tier == 0 ? "Free" : Format("Tier {0} - USD {1:F2}", tier, ActualDollarsForAppleTier(tier).ToDouble());
}

} // namespace services::ApplePriceTiers
