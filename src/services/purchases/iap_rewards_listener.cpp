/*
 * Pays out purchases: currencies through the CurrenciesController, skins through the SkinState and
 * no-ads through the Advertisement. Both the Applied event and the check for products already
 * owned lead to Deliver. It first asks WhyNotDeliverable about the whole product and throws before
 * granting anything, so that IapRewardsController does not count the purchase and the store keeps
 * it pending. Once granting has begun, a failing payout no longer stops the others.
 */
#include "services/purchases/iap_rewards_listener.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "analytics/currencies/currencies_analytics.h"
#include "engine/core/format.h"
#include "foundation/currency/currencies_controller.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "services/advertising/advertisement.h"
#include "services/purchases/iap_payouts_wrapper.h"

namespace services {

ENGINE_REGISTER(IAPRewardsComponentInstaller)

IapRewardsListener::IapRewardsListener(IAPManager& iapManager, foundation::CurrenciesController& currencies,
                                       IapRewardsController& rewardsController, meta::SkinSystem& skinSystem,
                                       meta::SkinState& skinState, Advertisement* advertisement)
    : _iapManager(iapManager),
      _currencies(currencies),
      _rewardsController(rewardsController),
      _skinSystem(skinSystem),
      _skinState(skinState),
      _advertisement(advertisement) {}

void IapRewardsListener::Initialize() {
    _iapManager.Initialized.Add(this, &IapRewardsListener::CheckNonConsumablesAlreadyBought);
    _rewardsController.Applied.Add(this, &IapRewardsListener::OnPurchaseApplied);
    // The manager may have finished initializing before this subscription, and its event would
    // then have been missed.
    CheckNonConsumablesAlreadyBought();
}

void IapRewardsListener::Dispose() {
    _iapManager.Initialized.RemoveAll(this);
    _rewardsController.Applied.RemoveAll(this);
}

// Also called when initialization failed, hence the first check. It goes by receipts and can find
// the same products at every start, so it grants items only: coins would be paid again each time.
void IapRewardsListener::CheckNonConsumablesAlreadyBought() {
    if (!_iapManager.IsInitialized()) return;
    for (const ProductCatalogItem& item : _iapManager.AllProductCatalogItems()) {
        // A purchase that has not been paid out yet gives its items with its coins when it is, or gives nothing.
        if (!_iapManager.IsNonConsumablePurchased(item.id) || _rewardsController.IsPurchaseInProcess(item.id)) continue;
        // Guarded per product, so that one that cannot be delivered does not hold back the rest.
        Guarded([&] { Deliver(item.id, item, false, ""); });
    }
}

void IapRewardsListener::OnPurchaseApplied(const std::string& productId, const ProductCatalogItem& item,
                                           bool successPurchasing, const std::string& placement) {
    // A consumable that was not bought now gives nothing at all. Another type goes on without its
    // currencies: a product with 500 coins and NoAds then gives only NoAds.
    if (item.type == EProductType::Consumable && !successPurchasing) return;
    Deliver(productId, item, successPurchasing, placement);
}

void IapRewardsListener::Deliver(const std::string& productId, const ProductCatalogItem& item, bool withCurrencies,
                                 const std::string& placement) {
    // Must precede the loop: a throw after a partial payout would leave the order unconfirmed, and
    // its next delivery would pay the first payouts again.
    if (const std::optional<std::string> why = WhyNotDeliverable(item, withCurrencies)) {
        throw std::runtime_error(
            fmt::format("The purchase of '{}' is not paid out and stays unconfirmed: {}", productId, *why));
    }
    for (const Payout& payout : item.payouts) {
        // A transaction is applied only once, so a failing payout must not cost the player the others.
        Guarded([&] {
            if (payout.type == EPayoutType::Currency && withCurrencies) GrantCurrency(payout, productId, placement);
            if (payout.type == EPayoutType::Item) GrantItem(payout);
        });
    }
}

std::optional<std::string> IapRewardsListener::WhyNotDeliverable(const ProductCatalogItem& item, bool withCurrencies) {
    // A payout that this build has no currency, gun or item for would be skipped while the order is confirmed, and the
    // player would have paid for it in vain: a stored order or a remote product id can name content that is gone.
    for (const Payout& payout : item.payouts) {
        if (payout.type == EPayoutType::Currency && withCurrencies) {
            // There is nothing to pay, so even an unknown currency does not block the product.
            if (payout.quantity == 0) continue;
            const foundation::CurrencyController* currency = _currencies.GetCurrency(payout.subtype);
            if (!currency) return fmt::format("this game has no currency '{}'", payout.subtype);
            // The same cast as in GrantCurrency, so the check judges the amount that is then paid.
            // A float holds every whole number exactly only up to 16,777,216.
            const auto amount = static_cast<float>(payout.quantity);
            if (!currency->CanEarn(amount)) {
                return fmt::format("a balance of {} {} cannot take {} exactly", ToText(currency->Amount()),
                                   payout.subtype, ToText(amount));
            }
        } else if (payout.type == EPayoutType::Item) {
            // Compared exactly: "skin" does not match here and is refused by the next test as an
            // unknown item.
            if (payout.subtype == PayoutsKeys::SKIN && !_skinSystem.GetSkinById(payout.data))
                return fmt::format("this game has no gun '{}'", payout.data);
            if (payout.subtype != PayoutsKeys::SKIN && payout.subtype != PayoutsKeys::NO_ADS)
                return fmt::format("this game has no item '{}'", payout.subtype);
        }
    }
    return std::nullopt;
}

void IapRewardsListener::GrantCurrency(const Payout& payout, const std::string& productId,
                                       const std::string& placement) {
    foundation::CurrencyController* currency = _currencies.GetCurrency(payout.subtype);
    // WhyNotDeliverable lets a zero quantity of an unknown currency through, and it ends here.
    if (!currency) return;
    const auto amount = static_cast<float>(payout.quantity);
    // Coins that the balance refused are not reported as earned: analytics would count what the player never got.
    if (!currency->TryEarn(amount)) {
        return Log::Error("The purchase of '{}' did not pay its {} {}", productId, ToText(amount), payout.subtype);
    }
    // Only the whole part is reported: 2.5 earned is tracked as 2.
    analytics::CurrenciesAnalytics::TrackCurrencyEarn(*currency, productId, placement, std::trunc(amount), true);
}

void IapRewardsListener::GrantItem(const Payout& payout) {
    // _advertisement may be null, and a no-ads payout then changes nothing.
    if (payout.subtype == PayoutsKeys::NO_ADS && _advertisement) _advertisement->SetNoAdsState(true);
    if (payout.subtype == PayoutsKeys::SKIN) SetWeaponBought(payout.data);
}

void IapRewardsListener::SetWeaponBought(const std::string& skinId) {
    if (meta::ISkin* skin = _skinSystem.GetSkinById(skinId)) {
        // Reached again for an owned skin when CheckNonConsumablesAlreadyBought finds its receipt,
        // not just on the purchase.
        _skinState.SetAvailable(*skin, true, "inapp");
    } else {
        Log::Error("Iap purchase item with id '{}' wasn't applied. Can't find skin in skins system catalogs.", skinId);
    }
}

void IAPRewardsComponentInstaller::InstallBindings(Container& container) {
    container.Bind<IapRewardsListener>().AsInterfaces().Eager();
}

} // namespace services
