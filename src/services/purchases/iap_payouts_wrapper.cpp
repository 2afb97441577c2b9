/*
 * Sorts a product's payouts into what a screen can show: a no-ads flag, skin ids and currency
 * amounts. IAPPayoutsWrapper runs the three readers once in its constructor and keeps their
 * results, so it does not follow later changes to the definition.
 */
#include "services/purchases/iap_payouts_wrapper.h"

#include "engine/core/format.h"

namespace services {

using platform::EPayoutType;
using platform::Payout;
using platform::ProductDefinition;

namespace IAPsProductsExtensions {

bool IsNoAds(const Payout& payout) {
    // Case is ignored only for display; IapRewardsListener compares subtypes exactly when it pays
    // out.
    return payout.type == EPayoutType::Item && EqualsIgnoreCase(payout.subtype, PayoutsKeys::NO_ADS);
}

bool IsSkin(const Payout& payout) {
    return payout.type == EPayoutType::Item && EqualsIgnoreCase(payout.subtype, PayoutsKeys::SKIN);
}

bool IsCurrency(const Payout& payout) { return payout.type == EPayoutType::Currency; }

bool HasNoAds(const ProductDefinition& product) { return std::ranges::any_of(product.payouts, IsNoAds); }

std::vector<std::string> GetSkins(const ProductDefinition& product) {
    std::vector<std::string> skins;
    for (const Payout& payout : product.payouts) {
        if (IsSkin(payout)) skins.push_back(payout.data);
    }
    return skins;
}

// Payouts of the same currency are not summed: 100 and 50 coins give two entries.
CurrencyPayouts GetCurrencies(const ProductDefinition& product) {
    CurrencyPayouts currencies;
    for (const Payout& payout : product.payouts) {
        if (IsCurrency(payout)) currencies.emplace_back(payout.subtype, payout.quantity);
    }
    return currencies;
}

} // namespace IAPsProductsExtensions

IAPPayoutsWrapper::IAPPayoutsWrapper(const ProductDefinition& product)
    : noAds(IAPsProductsExtensions::HasNoAds(product)),
      skins(IAPsProductsExtensions::GetSkins(product)),
      currencies(IAPsProductsExtensions::GetCurrencies(product)) {}

} // namespace services
