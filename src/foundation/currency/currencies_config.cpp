/*
 * Checks a currency's authored values and finds currencies by type.
 */
#include "foundation/currency/currencies_config.h"

#include "foundation/currency/currency_decorators.h"

namespace foundation {

ENGINE_REGISTER(CurrencyConfig)
ENGINE_REGISTER(CurrenciesConfig)

void CurrencyConfig::Validate() const {
    Require(!_type.empty(), "a currency needs a type");
    Require(_defaultAmount >= 0, "the default amount cannot be negative");
}

Ref<CurrencyConfig> CurrenciesConfig::GetCurrency(std::string_view type) const {
    // Types are compared exactly, letter case included, and the first match wins, so a later
    // config with the same type is not reachable through this lookup.
    for (const Ref<CurrencyConfig>& config : _configs) {
        if (config->Type() == type) return config;
    }
    Log::Error("[Torvane.Currency.CurrenciesConfig] Currency of type '{}' not found.", type);
    return {};
}

} // namespace foundation
