/*
 * Turns clicks of the inner widget into the button's own event, passing itself so that one
 * listener can serve many buttons.
 */
#include "meta/offer_buttons/ui_offer_button.h"

#include "engine/ui/widgets/button.h"

namespace meta {

ENGINE_REGISTER(UIOfferButton)

void UIOfferButton::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(*this); });
}

void UIOfferButton::Setup(std::string type) {
    _offerType = std::move(type);
    // A pooled button may come back disabled or hidden from its last use.
    SetInteractable(true);
    SetActive(true);
}

void UIOfferButton::SetInteractable(bool isInteractable) { _button->SetInteractable(isInteractable); }

} // namespace meta
