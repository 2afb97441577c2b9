/*
 * Shows a whole-number balance with a temporary change figure. The view's events switch the
 * subscription on and off, balance changes arrive through ChangeAmount, and both its instant and
 * its animated path write through ShowAmount.
 */
#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class CanvasGroup;
class Text;
class UIView;
} // namespace engine

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace meta {

/// The money counter, which follows the balance while its view is up.
class UIMoneyView final : public Component {
public:
    void Construct(foundation::CurrenciesController& currencies);
    void ChangeAmount(int value, bool immediately);

private:
    void OnCreate() override;
    void OnShowStarted();
    void OnHideStarted();
    // The fraction is dropped, not rounded: 12.9 shows as 12.
    void OnBalanceChanged(float amount) { ChangeAmount(Math::TruncateToInt(amount), false); }
    void ShowAmount(int amount);

    Ref<UIView> _view;
    Ref<Text> _amountText;
    Ref<GameObject> _changeAmountPanel;
    Ref<CanvasGroup> _changeAmountCanvasGroup;
    Ref<Text> _changeAmountText;
    float _changeAmountDuration = 1;

    Ref<foundation::CurrencyController> _currencyController;
    // The figure last written to the label, updated during a count too. The next count starts from
    // it.
    int _currentAmount = 0;

    // Empty until OnCreate, which builds it from _view.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIMoneyView, (Component),
                     (_view, _amountText, _changeAmountPanel, _changeAmountCanvasGroup, _changeAmountText,
                      _changeAmountDuration))
};

} // namespace meta
