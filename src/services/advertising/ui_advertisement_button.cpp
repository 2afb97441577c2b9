/*
 * Matches a button, and the objects around it, to whether an ad of its type can be shown. Refresh
 * asks Advertisement and applies the answer through ShowAvailability; when there is no ad it can
 * also start a routine that waits for one and then enables the button. Construct has to run before
 * Refresh, because the availability check dereferences _advertisement.
 */
#include "services/advertising/ui_advertisement_button.h"

#include "engine/ui/widgets/button.h"
#include "services/advertising/advertisement.h"

namespace services {

ENGINE_REGISTER(UIAdvertisementButton)

void UIAdvertisementButton::Construct(Advertisement& advertisement) { _advertisement = advertisement; }

void UIAdvertisementButton::Validate() const {
    Require(GetComponent<Button>(), "an ad button needs a Button beside it");
}

Button& UIAdvertisementButton::GetButton() const { return *GetComponent<Button>(); }

bool UIAdvertisementButton::IsAdAvailable() const {
    return _adType == AdType::Interstitial ? _advertisement->IsInterstitialAvailable()
                                           : _advertisement->IsRewardedAvailable();
}

void UIAdvertisementButton::Refresh() {
    if (IsAdAvailable()) return Enable();
    Disable();
    if (_isWaitForAdsInitializationInRoutine) RunWaitingRoutine();
}

void UIAdvertisementButton::RunWaitingRoutine() {
    // An inactive object runs no routines; enabling it refreshes the button again.
    if (!GetObject().IsActiveInHierarchy()) return;
    // Stopping the earlier routine first keeps repeated refreshes from leaving several waits
    // running for one button.
    _waitingForLoadingRoutine.Stop();
    _waitingForLoadingRoutine = StartRoutine(WaitForLoading());
}

void UIAdvertisementButton::ToggleEnable(bool isEnabled) {
    if (isEnabled) {
        Refresh();
    } else {
        Disable();
    }
}

void UIAdvertisementButton::ToggleInteraction(bool isActive) { GetButton().SetInteractable(isActive); }

void UIAdvertisementButton::ShowAvailability(bool isAvailable) {
    // With no ad ready, the first list is switched on, the second off, and the button stops taking
    // clicks; with an ad ready all three flip.
    for (const auto& object : _showObjectsWhenAdvertisementNotReady) object->SetActive(!isAvailable);
    for (const auto& object : _hideObjectsWhenAdvertisementNotReady) object->SetActive(isAvailable);
    ToggleInteraction(isAvailable);
}

Routine UIAdvertisementButton::WaitForLoading() {
    co_await WaitUntil([this] { return IsAdAvailable(); });
    Enable();
}

} // namespace services
