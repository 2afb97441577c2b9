/*
 * The conditions behind OfferAvailableState. Apart from the on/off switch, which applies to every
 * offer, each one asks the data through As whether it is of the kind concerned and accepts it if
 * not. No answer is cached: services and player state are read on each call.
 */
#include "meta/offers/offer_checkers.h"

#include <algorithm>
#include <string>

#include "game/levels/levels_system.h"
#include "meta/offers/offer_config_data.h"
#include "meta/skins/skin_state.h"
#include "services/advertising/advertisement.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/iap_payouts_wrapper.h"

namespace meta {

bool EnabledOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const { return data.IsEnabled(); }

bool AdsOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const {
    return !data.As<IAdOfferData>() || _advertisement.IsRewardedAvailable();
}

bool NoAdsOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const {
    return !data.As<INoAdsOfferData>() || !_advertisement.IsNoAdsBought();
}

bool IapPurchaseOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const {
    const auto* offer = data.As<IIapOfferData>();
    if (!offer) return true;
    const std::string id = offer->BundleId();
    // Until the store is initialized the offer is refused. OfferAvailableState raises Changed on
    // Initialized, so listeners can ask again then.
    if (!_iapManager.IsInitialized() || _iapManager.IsNonConsumablePurchased(id)) return false;
    const auto* item = _iapManager.TryGetProductCatalogItem(id);
    // A product missing from the catalog is refused. One owned skin refuses the whole bundle,
    // while a product without skins passes.
    return item && std::ranges::none_of(services::IAPsProductsExtensions::GetSkins(*item),
                                        [this](const std::string& skinId) { return _skinState.IsAvailable(skinId); });
}

bool SkinOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const {
    const auto* offer = data.As<ISkinOfferData>();
    return !offer || !_skinState.IsAvailable(offer->SkinId());
}

bool LevelOfferAvailableStateChecker::IsAvailable(const OfferConfigData& data) const {
    const auto* offer = data.As<ILevelOfferData>();
    // The named level itself counts: with a start of 3, level number 2 is refused and 3 is
    // accepted.
    return !offer || _levelsSystem.LevelNumber() >= offer->StartShowAfterLevel();
}

} // namespace meta
