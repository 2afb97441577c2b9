/*
 * Checks that a text is exactly one of the three authored offer types, case included. The
 * installer config is requested on each call, and a failure lists the valid types.
 */
#include "meta/offers/offer_type.h"

#include "meta/offers/offers_configs.h"
#include "meta/offers/offers_installer.h"

namespace meta {

void OfferType::Resolve(std::string_view type) {
    const OffersConfigs& offers = *Assets::Load<OffersInstallerConfig>("configs/offers/installer").GetOffersConfigs();
    const std::string types[]{offers.Weapon().Type(), offers.WeaponNoAds().Type(), offers.Soft().Type()};
    Require(std::ranges::count(types, type) > 0,
            fmt::format("there is no offer of the type \"{}\"; the types are {}, {} and {}", type, types[0], types[1],
                        types[2]));
}

} // namespace meta
