/*
 * Keeps a text in step with a currency, counting from the shown figure to the new amount between a
 * scale up and a scale down. OnCreate and OnStart record the resting colour, position and scale to
 * which the animations return. From OnStart on, each update starts a count and, if enabled, a
 * tint, while Shake runs apart from both.
 */
#include "ui/widgets/ui_currency_updater.h"

#include "engine/core/format.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"

namespace ui {

ENGINE_REGISTER(UICurrencyUpdater)

void UICurrencyUpdater::Construct(foundation::CurrenciesController& currencies) {
    _currencyController = currencies.GetCurrency(_currencyId);
}

void UICurrencyUpdater::Validate() const {
    Require(_currencyText && !_currencyId.Name().empty(), "_currencyText or _currencyId is missing");
    Require(GetComponent<RectTransform>(), "the counter needs a RectTransform");
}

void UICurrencyUpdater::OnCreate() {
    _rectTransform = GetComponent<RectTransform>();
    _baseColor = _currencyText->GetColor();
    _startPos = _rectTransform->AnchoredPosition();
}

void UICurrencyUpdater::OnStart() {
    // Read before subscribing, since a count already under way would have changed the scale.
    _startScale = _currencyText->GetTransform().LocalScale();
    _currencyController->Updated.Add(this, &UICurrencyUpdater::OnUpdated);
    Tween::Complete(this);
    // Updates from before the subscription were not heard, so the current amount is shown
    // directly.
    ShowAmount(_currencyController->Amount());
}

void UICurrencyUpdater::OnDisable() {
    Tween::Complete(&GetTransform());
    Tween::Complete(_rectTransform);
}

void UICurrencyUpdater::OnUpdated(float difference) {
    Count();
    if (_useColorChanging) Tint(difference < 0 ? _increaseColor : _decreaseColor);
}

void UICurrencyUpdater::Count() {
    // An earlier count jumps to its end; a tint, found through the figure, goes on.
    Tween::Complete(this);
    Transform& figure = _currencyText->GetTransform();
    // The text itself holds the starting value: with "100" shown and an amount of 250, the figure
    // runs from 100 to 250. Text that is no number counts from 0.
    const float shown = ParseFloat(_currencyText->GetText()).value_or(0);
    const auto show = [this](float amount) { ShowAmount(amount); };
    Tween::Sequence(this)
        .Append(Tween::Scale(figure, _startScale * _scaleUp, _scaleChangeDuration))
        .Append(Tween::Value(this, shown, _currencyController->Amount(), _updatingDuration, show))
        .Append(Tween::Scale(figure, _startScale, _scaleChangeDuration));
}

// The new tint starts from whatever colour the last one had reached, so the figure never snaps back to its own.
void UICurrencyUpdater::Tint(Color color) {
    _colorTweenSequence.Kill();
    _colorTweenSequence = Tween::Sequence(this)
                              .Append(UITweens::Recolor(_currencyText, color, _updatingDuration))
                              .Append(UITweens::Recolor(_currencyText, _baseColor, _updatingDuration))
                              .Target(_currencyText);
}

// Count parses this text again, so the format must stay one that ParseFloat can read.
void UICurrencyUpdater::ShowAmount(float amount) { _currencyText->SetText(ToFixed(amount, 0)); }

void UICurrencyUpdater::Shake() {
    _shakeTween.Kill();
    // A killed shake stops wherever it was; starting from there would let the counter drift a
    // little further with each interrupted shake.
    _rectTransform->SetAnchoredPosition(_startPos);
    _shakeTween =
        Tween::ShakePosition(GetTransform(), {_strength, _vibrato, _randomness, _snapping, _fadeOut}, _duration);
}

} // namespace ui
