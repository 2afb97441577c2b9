/*
 * Shows a panel with the product's title when the rewards controller reports a purchase as not
 * delivered. The frame update then counts the time and hides the panel after _seconds.
 */
#include "ui/notices/ui_purchase_fault_notice.h"

#include "engine/ui/text/text.h"
#include "services/purchases/iap_product_wrapper.h"
#include "services/purchases/iap_rewards_controller.h"

namespace ui {

ENGINE_REGISTER(UIPurchaseFaultNotice)

void UIPurchaseFaultNotice::Construct(services::IapRewardsController& rewardsController) {
    rewardsController.NotDelivered.Add(this, &UIPurchaseFaultNotice::Show);
}

void UIPurchaseFaultNotice::Validate() const {
    Require(_notice && _text, "the purchase notice needs its panel and its text");
    Require(_message.find("{}") != std::string::npos, "the purchase notice's message has no place for the product");
}

void UIPurchaseFaultNotice::OnUpdate() {
    if (!_notice->IsActiveSelf()) return;
    // Unscaled time keeps the count going while the game is slowed or paused.
    _shownFor += Time::UnscaledDelta();
    if (_shownFor >= _seconds) _notice->SetActive(false);
}

void UIPurchaseFaultNotice::Show(const platform::ProductCatalogItem& item) {
    std::string message = _message;
    message.replace(message.find("{}"), 2, services::IAPProductWrapper(item).title);
    _text->SetText(message);
    // A further failure while the panel is up replaces the text and starts the full time again.
    _shownFor = 0;
    _notice->SetActive(true);
}

} // namespace ui
