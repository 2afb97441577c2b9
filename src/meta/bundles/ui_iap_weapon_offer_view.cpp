/*
 * Sells one bundle through the store and leads the buyer on to the collect screen. OnBuyClicked
 * orders the product and raises _isButtonClicked; the store's events come back through
 * IsOwnPurchase, which uses that flag and the product's id to drop purchases made elsewhere. A
 * completed one is reported and goes to HandOver, which makes the gun current and, while the
 * screen is visible, starts the routine that shows the collection view. The two derived classes
 * only supply the bundle's id.
 */
#include "meta/bundles/ui_iap_weapon_offer_view.h"

#include <memory>

#include <string_view>
#include <utility>

#include "analytics/purchases/in_app_purchases_analytic.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "meta/bundles/ui_iap_offer_collection_view.h"
#include "meta/economy/currencies_keys.h"
#include "meta/offers/offer_remote_configs.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "services/purchases/iap_manager.h"
#include "services/purchases/iap_payouts_wrapper.h"
#include "services/purchases/iap_rewards_controller.h"

namespace meta {

ENGINE_REGISTER(UIIapBundleProduct)
ENGINE_REGISTER(UIIapWeaponOfferView)
ENGINE_REGISTER(UIIapWeaponNoAdsOfferView)

void UIBaseIapWeaponOfferView::Construct(services::IAPManager& iapManager, services::IapRewardsController&,
                                         foundation::CurrenciesController& currencies, SkinSystem& skinSystem,
                                         SkinState& skinState) {
    _iapManager = iapManager;
    _softCurrencyController = currencies.GetCurrency(CurrenciesKeys::SOFT);
    _skinSystem = skinSystem;
    _skinState = skinState;
    // Tied to the screen's life and not to a showing, so a payment that completes while the screen
    // is hidden still arrives. Deinitialize takes all three off.
    iapManager.PurchaseStarted.Add(this, &UIBaseIapWeaponOfferView::OnPurchaseStarted);
    iapManager.PurchaseCompleted.Add(
        this, [this](const platform::Product& product, const std::string&) { OnPurchaseCompleted(product); });
    iapManager.PurchaseFailed.Add(this, &UIBaseIapWeaponOfferView::OnPurchaseFailed);
}

void UIBaseIapWeaponOfferView::Initialize() {
    UIOfferView::Initialize();
    _iapProduct->ButtonClicked.Add(this, &UIBaseIapWeaponOfferView::OnBuyClicked);
}

void UIBaseIapWeaponOfferView::Deinitialize() {
    UIOfferView::Deinitialize();
    // Both references are checked, so this also works when the widget or the store is not there.
    if (_iapProduct) _iapProduct->ButtonClicked.RemoveAll(this);
    if (_iapManager) {
        _iapManager->PurchaseStarted.RemoveAll(this);
        _iapManager->PurchaseCompleted.RemoveAll(this);
        _iapManager->PurchaseFailed.RemoveAll(this);
    }
    _showCollectionViewRoutine.Stop();
}

void UIBaseIapWeaponOfferView::ShowView(Callback<> closedCallback) {
    // The id goes first, because the info is looked up for it, and both come before the base class
    // shows the screen, which would otherwise appear with the previous product.
    _iapProduct->ChangeProductId(_bundleId);
    _iapProduct->UpdateProductInfo(*_iapManager);
    UIOfferView::ShowView(std::move(closedCallback));
}

void UIBaseIapWeaponOfferView::CloseView() {
    UIOfferView::CloseView();
    Signals::FireBack();
}

void UIBaseIapWeaponOfferView::SetOfferEnabled(bool isEnabled) {
    // Only enabling does anything: it undoes what the collect routine left behind, a disabled main
    // canvas and a collection view that has been played.
    if (!isEnabled) return;
    _mainViewCanvas->SetEnabled(true);
    _collectionView->Hide();
    // A purchase under way is not forgotten: a deferred payment that goes through later must still make the gun
    // current, hand it over and report its revenue, and a second tap must not order the pending bundle again.
}

void UIBaseIapWeaponOfferView::OnBuyClicked() {
    // The exchange returns the old value: the first tap gets false and goes on, a second one gets
    // true and stops while the order is under way.
    if (std::exchange(_isButtonClicked, true)) return;
    // The flag is already up during this call, so an event raised from inside it counts as this
    // screen's own. A refused order lowers it again, and the button works once more.
    if (!_iapManager->InitializePurchase(_iapProduct->ProductId(), _iapPlacement)) _isButtonClicked = false;
}

bool UIBaseIapWeaponOfferView::IsOwnPurchase(const platform::Product& product) const {
    // The id alone is not enough: the same product may be bought from another place while this
    // screen has ordered nothing.
    return _isButtonClicked && product.definition.id == _iapProduct->ProductId();
}

void UIBaseIapWeaponOfferView::OnPurchaseStarted(const platform::Product& product, const std::string& placement) {
    if (IsOwnPurchase(product))
        analytics::InAppPurchasesAnalytic::TrackIapPurchaseStarted(product, AnalyticsKeys::TYPE, placement);
}

void UIBaseIapWeaponOfferView::OnPurchaseCompleted(const platform::Product& product) {
    if (!IsOwnPurchase(product)) return;
    // Lowered after IsOwnPurchase, which reads it, and before the lookup, so that the early return
    // below does not leave the button blocked.
    _isButtonClicked = false;
    const auto* bundle = _iapManager->TryGetProductCatalogItem(product.definition.id);
    if (!bundle) return;
    analytics::InAppPurchasesAnalytic::TrackIapRevenue(product, AnalyticsKeys::TYPE, _iapPlacement);
    analytics::InAppPurchasesAnalytic::TrackIapBundlePayouts(product, _iapPlacement,
                                                             Math::TruncateToInt(_softCurrencyController->Amount()));
    HandOver(*bundle);
}

void UIBaseIapWeaponOfferView::HandOver(const platform::ProductDefinition& bundle) {
    const services::IAPPayoutsWrapper payouts(bundle);
    // Only the first gun of a bundle is made current and shown.
    const Ref<ISkin> skin = payouts.skins.empty() ? nullptr : _skinSystem->GetSkinById(payouts.skins.front());
    if (skin) {
        // Comes before the visibility check, so a purchase that completes late still changes the
        // current gun.
        _skinState->SetCurrent(*skin, true, true);
    } else {
        // Logged rather than thrown from inside the store's callback; the rewards have been granted all the same.
        Log::Warning("The bundle '{}' holds no known skin", bundle.id);
    }
    // A purchase that the store finishes after the screen has gone, or one without a gun to hand over, has nothing to
    // show: the first would bring a hidden screen's collect screen up, the second would have no icon to fly.
    if (VisibilityState() == EViewState::Hidden || VisibilityState() == EViewState::IsHiding) return;
    if (!skin) return CloseView();
    _showCollectionViewRoutine = StartRoutine(ShowCollectionViewRoutine(skin, payouts.noAds));
}

Routine UIBaseIapWeaponOfferView::ShowCollectionViewRoutine(Ref<ISkin> skin, bool hasNoAds) {
    // SetOfferEnabled turns this canvas on again for the next showing.
    _mainViewCanvas->SetEnabled(false);
    // Shared by the callback and the waiting routine, so the flag lives until the last of them is
    // gone, whichever ends first.
    const auto isCollected = std::make_shared<bool>(false);
    _collectionView->Show(skin->Id(), hasNoAds, {this, [this, isCollected] {
                                                     *isCollected = true;
                                                     // The handle is emptied before closing, so a
                                                     // Deinitialize that follows finds no routine to
                                                     // stop.
                                                     _showCollectionViewRoutine = {};
                                                     CloseView();
                                                 }});
    // The routine only waits here; closing the offer is the callback's work.
    co_await WaitUntil([isCollected] { return *isCollected; });
}

void UIBaseIapWeaponOfferView::OnPurchaseFailed(const platform::Product& product,
                                                platform::EPurchaseFailureReason reason, const std::string& placement) {
    if (!IsOwnPurchase(product)) return;
    // Lowered for a cancelled purchase as well as a failed one, so the buyer can try again.
    // Analytics count the two apart.
    _isButtonClicked = false;
    if (reason == platform::EPurchaseFailureReason::UserCancelled) {
        analytics::InAppPurchasesAnalytic::TrackIapPurchaseCanceled(product, AnalyticsKeys::TYPE, placement);
    } else {
        analytics::InAppPurchasesAnalytic::TrackIapPurchaseFailed(product, AnalyticsKeys::TYPE, placement);
    }
}

// Has to run before ShowView, which hands this id to the product widget.
void UIIapWeaponOfferView::Construct(const IWeaponOfferConfig& config) { _bundleId = config.BundleId(); }

void UIIapWeaponNoAdsOfferView::Construct(const IWeaponNoAdsOfferConfig& config) { _bundleId = config.BundleId(); }

} // namespace meta
