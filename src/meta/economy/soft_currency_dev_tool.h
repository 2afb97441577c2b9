/*
 * Declares a panel entry whose amounts and labels sit in two arrays read by one index.
 */
#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace devtools {
class DevToolController;
}

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace meta {

/// Clears the balance, or adds to it.
class SoftCurrencyDevTool final : public devtools::BaseDevTool {
public:
    SoftCurrencyDevTool(foundation::CurrenciesController& currencies, devtools::DevToolController* controller);

private:
    void DrawGUI() override;

    // DrawGUI loops over this array's size, so a fifth amount needs a fifth label and a larger
    // s_devAmountTexts.
    static constexpr std::array s_devAmount{10, 100, 1000, 100000};
    static const std::array<std::string, 4> s_devAmountTexts;

    Ref<foundation::CurrencyController> _currencyController;
};

} // namespace meta
