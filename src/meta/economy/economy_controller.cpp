/*
 * Computes rewards that grow by a fixed step with each level, and scales them by the config's
 * multipliers for a win or a loss with an ad.
 */
#include "meta/economy/economy_controller.h"

namespace meta {

ENGINE_REGISTER(EconomyConfig)

void EconomyConfig::Validate() const {
    Require(_startAmountByLevel > 0 && _deltaAmountByLevels >= 0, "every level must pay something");
}

int EconomyController::GetLevelReward(int levelNumber) const {
    // With a start of 50 and a step of 10, level 0 pays 50 and level 3 pays 50 + 3 * 10 = 80.
    return StartAmountByLevel() + levelNumber * DeltaAmountByLevels();
}

int EconomyController::GetMultipliedLevelReward(int levelNumber, float multiplier) const {
    return Math::TruncateToInt(multiplier * static_cast<float>(GetLevelReward(levelNumber)));
}

int EconomyController::GetLevelWinWithAdReward(int levelNumber) const {
    return GetMultipliedLevelReward(levelNumber, _config.MultiplierWinByAds());
}

int EconomyController::GetLevelLoseWithAdReward(int levelNumber) const {
    return GetMultipliedLevelReward(levelNumber, _config.MultiplierLoseByAds());
}

} // namespace meta
