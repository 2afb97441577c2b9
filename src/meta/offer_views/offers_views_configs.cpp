/*
 * Checks that both screens have a positive reward multiplier, so a record left at its default of 0
 * fails.
 */
#include "meta/offer_views/offers_views_configs.h"

namespace meta {

ENGINE_REGISTER(OffersViewsConfigs)

void OffersViewsConfigs::Validate() const {
    for (const CurrencyOfferViewConfig& config : {_softOfferViewConfig, _shortOfCashOfferViewConfig}) {
        Require(config._rewardLevelMoneyMultiplier > 0, "a video must pay something");
    }
}

} // namespace meta
