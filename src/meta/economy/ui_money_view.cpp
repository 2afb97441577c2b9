/*
 * Keeps a money label in step with the soft currency's balance and plays a fading change figure
 * when the balance moves. The balance is listened to only between the view's show and hide events:
 * showing writes the current amount at once, and later changes count from the figure on screen to
 * the new one. Construct has to run before the first show, because the handler uses the controller
 * stored there.
 */
#include "meta/economy/ui_money_view.h"

#include <cstdlib>

#include "engine/core/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "meta/economy/currencies_keys.h"

namespace meta {

ENGINE_REGISTER(UIMoneyView)

void UIMoneyView::Construct(foundation::CurrenciesController& currencies) {
    _currencyController = currencies.GetCurrency(CurrenciesKeys::SOFT);
}

void UIMoneyView::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIMoneyView::OnShowStarted);
    _viewEventsHandler->HideStarted.Add(this, &UIMoneyView::OnHideStarted);
    _changeAmountPanel->SetActive(true);
    _changeAmountCanvasGroup->SetAlpha(0);
}

void UIMoneyView::OnShowStarted() {
    // Removing first leaves a single subscription even if two shows arrive without a hide between
    // them.
    _currencyController->Changed.RemoveAll(this);
    _currencyController->Changed.Add(this, &UIMoneyView::OnBalanceChanged);
    ChangeAmount(Math::TruncateToInt(_currencyController->Amount()), true);
}

void UIMoneyView::OnHideStarted() { _currencyController->Changed.RemoveAll(this); }

void UIMoneyView::ChangeAmount(int value, bool immediately) {
    // Has to come before _currentAmount is read: finishing the old count settles the figure from
    // which the sign, the change and the new count start.
    Tween::Complete(this);
    if (immediately) return ShowAmount(value);

    // From 100 to 70 the sign is '-' and the change 30, so the text runs from -30 to -1 while the
    // label runs from 100 to 70.
    const char sign = value < _currentAmount ? '-' : '+';
    // Subtracting as double keeps two far-apart int values from overflowing.
    const int delta = Math::TruncateToInt(std::abs(static_cast<double>(value) - _currentAmount));
    const auto showChange = [this, sign](int change) { _changeAmountText->SetText(Format("{0}{1}", sign, change)); };
    const float fade = _changeAmountDuration / 5;
    _changeAmountPanel->SetActive(true);
    _changeAmountCanvasGroup->SetAlpha(0);
    showChange(delta);
    // With a duration of 1 the fade is 0.2: in from 0 to 0.2, out from 0.8 to 1, both within the
    // count.
    Tween::Sequence(this)
        .Append(UITweens::Fade(_changeAmountCanvasGroup, 1, fade))
        .Join(
            Tween::Value(this, _currentAmount, value, _changeAmountDuration, [this](int shown) { ShowAmount(shown); }))
        .Join(Tween::Value(this, delta, 1, _changeAmountDuration, showChange))
        .Insert(_changeAmountDuration - fade, UITweens::Fade(_changeAmountCanvasGroup, 0, fade))
        .OnComplete([this] { _changeAmountPanel->SetActive(false); });
}

void UIMoneyView::ShowAmount(int amount) {
    _currentAmount = amount;
    _amountText->SetText(ToText(amount));
}

} // namespace meta
