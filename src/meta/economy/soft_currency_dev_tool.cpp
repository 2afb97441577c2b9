/*
 * Draws buttons that set the soft currency to 0 or earn a fixed amount, through the currency
 * controller that the constructor looks up once.
 */
#include "meta/economy/soft_currency_dev_tool.h"

#include "devtools/panel/dev_tool_controller.h"
#include "engine/ui/gui/gui.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "meta/economy/currencies_keys.h"

namespace meta {

SoftCurrencyDevTool::SoftCurrencyDevTool(foundation::CurrenciesController& currencies,
                                         devtools::DevToolController* controller)
    : BaseDevTool(controller, "GAME", "SOFT"), _currencyController(currencies.GetCurrency(CurrenciesKeys::SOFT)) {}

// Matched to s_devAmount by index: entry 2 reads +1000 and earns 1000, so both arrays must keep
// the same order.
const std::array<std::string, 4> SoftCurrencyDevTool::s_devAmountTexts{"+10", "+100", "+1000", "+100000"};

void SoftCurrencyDevTool::DrawGUI() {
    if (Gui::Button("Clear")) _currencyController->Set(0, true);
    const Gui::Row row;
    for (size_t i = 0; i < s_devAmount.size(); ++i) {
        if (Gui::Button(s_devAmountTexts[i])) _currencyController->TryEarn(static_cast<float>(s_devAmount[i]));
    }
}

} // namespace meta
