/*
 * Keeps an offer's video button in step with whether a rewarded video is ready. Availability is
 * read again at construction, at each showing, when a video loads and after a failed one.
 * _isAdButtonClicked holds back the load event while a video is under way or the screen is hidden.
 */
#include "meta/offer_views/ui_ad_offer_view.h"

#include <utility>

#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "services/advertising/advertisement.h"

namespace meta {

void UIAdOfferView::Construct(services::Advertisement& advertisement) {
    _advertisement = advertisement;
    advertisement.RewardedLoaded.Add(this, &UIAdOfferView::OnRewardedLoaded);
    UpdateAdElements();
}

void UIAdOfferView::Initialize() {
    UIOfferView::Initialize();
    _adButton->Clicked.Add(this, &UIAdOfferView::OnAdButtonClicked);
}

void UIAdOfferView::SetOfferEnabled(bool isEnabled) {
    // Hiding sets the flag, so loads are ignored until the next showing clears it and refreshes.
    _isAdButtonClicked = !isEnabled;
    if (isEnabled) UpdateAdElements();
}

void UIAdOfferView::OnShowRewardCompleted(bool isSuccess) {
    // After a success the flag stays set, which keeps the button disabled until the next showing.
    if (isSuccess) return;
    _isAdButtonClicked = false;
    // The next video may have loaded while this one played, and then no event is to come.
    UpdateAdElements();
}

void UIAdOfferView::OnAdButtonClicked() {
    // The first click finds false and goes on; a second finds true and stops, so one video is
    // asked for.
    if (std::exchange(_isAdButtonClicked, true)) return;
    _adButton->SetInteractable(false);
    _advertisement->TryShowRewardedVideo(_adPlacement, {this, &UIAdOfferView::OnShowRewardCompleted});
}

void UIAdOfferView::OnRewardedLoaded() {
    if (!_isAdButtonClicked) UpdateAdElements();
}

void UIAdOfferView::UpdateAdElements() {
    const bool isAvailable = _advertisement->IsInitialized() && _advertisement->IsRewardedAvailable();
    _adButton->SetInteractable(isAvailable);
    for (const Ref<GameObject>& element : _adActiveElements) element->SetActive(isAvailable);
    for (const Ref<GameObject>& element : _adNotActiveElements) element->SetActive(!isAvailable);
}

} // namespace meta
