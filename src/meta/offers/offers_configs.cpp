/*
 * Registers the offer assets and rejects a set in which two offers share a type.
 */
#include "meta/offers/offers_configs.h"

#include <set>

namespace meta {

ENGINE_REGISTER(WeaponOfferConfig)
ENGINE_REGISTER(WeaponNoAdsOfferConfig)
ENGINE_REGISTER(SoftOfferConfig)
ENGINE_REGISTER(OffersConfigs)

void OffersConfigs::Validate() const {
    // A set drops duplicates, so two equal types leave fewer than three entries.
    const std::set types{Weapon().Type(), WeaponNoAds().Type(), Soft().Type()};
    Require(types.size() == 3, "each offer needs a type of its own");
}

} // namespace meta
