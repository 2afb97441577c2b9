#pragma once

#include "prelude.h"

namespace meta {

/// What a screen pays for a video, and when it closes afterwards. The soft offer's and the short-of-cash screen's
/// records hold the same two values, so they share this one type.
struct CurrencyOfferViewConfig {
    float RewardLevelMoneyMultiplier() const { return _rewardLevelMoneyMultiplier; }
    float MoneyUpdateDuration() const { return _moneyUpdateDuration; }

    /// Of the current level's reward.
    float _rewardLevelMoneyMultiplier = 0;
    /// Seconds.
    float _moneyUpdateDuration = 0;

    ENGINE_RECORD(CurrencyOfferViewConfig, (_rewardLevelMoneyMultiplier, _moneyUpdateDuration))
};

/// The settings of the two screens that pay money.
class OffersViewsConfigs final : public Asset {
public:
    void Validate() const override;

    const CurrencyOfferViewConfig& SoftOfferViewConfig() const { return _softOfferViewConfig; }
    const CurrencyOfferViewConfig& ShortOfCashOfferViewConfig() const { return _shortOfCashOfferViewConfig; }

private:
    CurrencyOfferViewConfig _softOfferViewConfig;
    CurrencyOfferViewConfig _shortOfCashOfferViewConfig;

    ENGINE_ASSET(OffersViewsConfigs, (Asset), (_softOfferViewConfig, _shortOfCashOfferViewConfig))
};

} // namespace meta
