/*
 * Pairs the tuning values of level pay with the controller that computes from them. The controller
 * copies nothing and keeps only a reference, so the config has to outlive it, and each call reads
 * the values afresh. Both ad rewards go through GetMultipliedLevelReward.
 */
#pragma once

#include "prelude.h"

namespace meta {

/// What levels pay.
class EconomyConfig final : public Asset {
public:
    void Validate() const override;

    int StartAmountByLevel() const { return _startAmountByLevel; }
    int DeltaAmountByLevels() const { return _deltaAmountByLevels; }
    float MultiplierWinByAds() const { return _multiplierWinByAds; }
    float MultiplierLoseByAds() const { return _multiplierLoseByAds; }

private:
    int _startAmountByLevel = 0;
    int _deltaAmountByLevels = 0;
    // By default a level worth 80 pays 3 * 80 = 240 here.
    float _multiplierWinByAds = 3;
    // Below 1, so a loss pays a part: 0.5 * 75 = 37.5, cut to 37.
    float _multiplierLoseByAds = 0.5f;

    ENGINE_ASSET(EconomyConfig, (Asset),
                 (_startAmountByLevel, _deltaAmountByLevels, _multiplierWinByAds, _multiplierLoseByAds))
};

/// Turns a level, counted from 0, into its reward. Paying it is the caller's business.
class EconomyController final : public Object {
public:
    explicit EconomyController(const EconomyConfig& config) : _config(config) {}

    int StartAmountByLevel() const { return _config.StartAmountByLevel(); }
    int DeltaAmountByLevels() const { return _config.DeltaAmountByLevels(); }

    int GetLevelReward(int levelNumber) const;
    /// Truncated.
    int GetMultipliedLevelReward(int levelNumber, float multiplier) const;
    int GetLevelWinWithAdReward(int levelNumber) const;
    int GetLevelLoseWithAdReward(int levelNumber) const;

private:
    const EconomyConfig& _config;
};

} // namespace meta
