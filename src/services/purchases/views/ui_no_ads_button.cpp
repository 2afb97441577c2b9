/*
 * Runs a purchase from the click to its outcome and reports each stage to analytics. A click
 * raises a flag, and the purchase events count only while it is up and the product id matches. The
 * handlers are attached on enable and removed on disable, so both references must be injected
 * before the button is first enabled. Ownership of no-ads decides whether the button can be seen
 * and pressed.
 */
#include "services/purchases/views/ui_no_ads_button.h"

#include "analytics/purchases/in_app_purchases_analytic.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "services/advertising/advertisement.h"

namespace services {

ENGINE_REGISTER(UINoAdsButton)

namespace PurchasesAnalytic = analytics::InAppPurchasesAnalytic;

namespace {

/// Both the placement and the type of the purchase.
constexpr const char* NO_ADS = "no_ads";

} // namespace

void UINoAdsButton::Construct(IAPManager& iapManager, Advertisement& advertisement) {
    _iapManager = iapManager;
    _advertisement = advertisement;
}

void UINoAdsButton::OnCreate() { _button->Clicked.Add(this, &UINoAdsButton::OnPurchaseButtonClicked); }

void UINoAdsButton::OnEnable() {
    _advertisement->NoAdsStateChanged.Add(this, &UINoAdsButton::OnAdsBoughtChanged);
    _iapManager->PurchaseStarted.Add(this, &UINoAdsButton::OnPurchaseStarted);
    _iapManager->PurchaseCompleted.Add(this, &UINoAdsButton::OnPurchaseCompleted);
    _iapManager->PurchaseFailed.Add(this, &UINoAdsButton::OnPurchaseFailed);
    // Alpha is set apart from the handler, which switches only the input: a change of ownership
    // while the button is enabled leaves its alpha alone.
    _canvasGroup->SetAlpha(_advertisement->IsNoAdsBought() ? 0 : 1);
    // The event tells only of later changes, so the present state is applied by hand.
    OnAdsBoughtChanged(_advertisement->IsNoAdsBought());
}

void UINoAdsButton::OnDisable() {
    // The end of a running purchase will go unheard, and the button must not wait for it for ever.
    _isClicked = false;
    if (_advertisement) _advertisement->NoAdsStateChanged.RemoveAll(this);
    if (!_iapManager) return;
    _iapManager->PurchaseStarted.RemoveAll(this);
    _iapManager->PurchaseCompleted.RemoveAll(this);
    _iapManager->PurchaseFailed.RemoveAll(this);
}

void UINoAdsButton::OnPurchaseButtonClicked() {
    // Further clicks are dropped while a purchase is pending. The flag goes up before the call
    // below, so that an event raised during that call already passes IsOwnPurchase.
    if (std::exchange(_isClicked, true)) return;
    // If no purchase began, no event may come to lower the flag, and the button would ignore every
    // later click.
    if (!_iapManager->InitializePurchase(_productId.Name(), NO_ADS)) _isClicked = false;
}

void UINoAdsButton::OnAdsBoughtChanged(bool isBought) {
    _canvasGroup->SetInteractable(!isBought);
    _canvasGroup->SetBlocksPointer(!isBought);
}

void UINoAdsButton::OnPurchaseStarted(const Product& product, const std::string& placement) {
    if (IsOwnPurchase(product)) PurchasesAnalytic::TrackIapPurchaseStarted(product, NO_ADS, placement);
}

void UINoAdsButton::OnPurchaseCompleted(const Product& product, const std::string& placement) {
    if (!IsOwnPurchase(product)) return;
    PurchasesAnalytic::TrackIapRevenue(product, NO_ADS, placement);
    _canvasGroup->SetAlpha(0);
    // Lowered last, since IsOwnPurchase depends on it.
    _isClicked = false;
}

void UINoAdsButton::OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason,
                                     const std::string& placement) {
    if (!IsOwnPurchase(product)) return;
    // A player who backs out is reported as a cancellation, apart from real failures.
    if (reason == EPurchaseFailureReason::UserCancelled) {
        PurchasesAnalytic::TrackIapPurchaseCanceled(product, NO_ADS, placement);
    } else {
        PurchasesAnalytic::TrackIapPurchaseFailed(product, NO_ADS, placement);
    }
    // Lets the player try again after either outcome.
    _isClicked = false;
}

} // namespace services
