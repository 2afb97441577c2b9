/*
 * Runs a star-rating popup from request to answer. A request stores its placement and sends the
 * signal that opens the popup; when showing starts, the buttons are enabled and the stars take an
 * initial estimate. The slider then drives the stars through SetStars, and a click on rate or
 * close reports to _rateUs with the stored placement before the popup hides.
 */
#include "services/rate_us/ui_rate_us_view.h"

#include <cmath>

#include "engine/ui/flow/signals.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/slider.h"
#include "foundation/views/ui_buttons_extensions.h"
#include "services/rate_us/rate_us.h"

namespace services {

ENGINE_REGISTER(UIRateUsView)

void UIRateUsView::Construct(RateUs& rateUs) { _rateUs = rateUs; }

void UIRateUsView::OnStart() {
    using foundation::UIButtonsExtensions::SubscribeButtonClick;
    _rateSlider->ValueChanged.Add(this, &UIRateUsView::SetStars);
    _rateUs->Requested.Add(this, &UIRateUsView::OnRequested);
    SubscribeButtonClick(_rateButton, this, &UIRateUsView::OnRateClicked);
    SubscribeButtonClick(_closeButtons, this, &UIRateUsView::OnCloseClicked);
    foundation::UIViewEventsHandler& viewEvents = _viewEventsHandler.emplace(*_view);
    viewEvents.ShowStarted.Add(this, &UIRateUsView::OnShowStarted);
    // Buttons go off as soon as hiding starts, so that a second tap during the hide does not send
    // another answer.
    viewEvents.HideStarted.Add(this, [this] { EnableButtons(false); });
    viewEvents.HideFinished.Add(this, [this] { _placement.clear(); });
}

void UIRateUsView::OnRequested(const std::string& placement) {
    _placement = placement;
    Signals::Send("common", "rateus");
}

void UIRateUsView::OnShowStarted() {
    EnableButtons(true);
    SetStars(static_cast<float>(_rateUs->EstimateOnOpen()));
}

void UIRateUsView::OnRateClicked() {
    _rateUs->Rate(static_cast<int>(_rateSlider->Value()), _placement);
    Close();
}

void UIRateUsView::OnCloseClicked() {
    _rateUs->Close(_placement);
    Close();
}

void UIRateUsView::SetStars(float value) {
    // A partly dragged star counts as a whole one: 3.2 gives 4, lights indexes 0 to 3 and puts 4
    // back in the slider, so the cast in OnRateClicked drops no fraction. At 0 the rate button is
    // not interactable.
    const float stars = std::ceil(value);
    _rateButton->SetInteractable(stars > 0);
    _rateSlider->SetValueSilently(stars);
    for (int index = 0; index < std::ssize(_stars); ++index) _stars[index]->SetActive(index < static_cast<int>(stars));
}

void UIRateUsView::EnableButtons(bool isEnabled) {
    _rateButton->SetEnabled(isEnabled);
    for (Button* button : _closeButtons) {
        if (button) button->SetEnabled(isEnabled);
    }
}

void UIRateUsView::Close() {
    _view->Hide();
    Signals::FireBack();
}

} // namespace services
