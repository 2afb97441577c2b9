/*
 * Checks a currency name against the types in the configs that the project context's installer
 * template refers to. The check is registered during static initialization.
 */
#include "foundation/currency/currency_id.h"

#include "engine/core/format.h"
#include "engine/system/project_settings.h"
#include "foundation/currency/currencies_config.h"

namespace foundation {

// Exists for the side effect of its initializer, which hands Resolve to the content names.
[[maybe_unused]] static const bool CURRENCY_NAMES = ContentNames::Add("currency", &CurrencyId::Resolve);

void CurrencyId::Resolve(std::string_view type) {
    std::vector<std::string> types;
    for (const std::string& config :
         ContentNames::InTemplate(ProjectSettings::Get().projectContext, "CurrenciesComponentInstaller", "_config")) {
        for (const Ref<CurrencyConfig>& currency : Assets::Load<CurrenciesConfig>(config).Configs())
            types.push_back(currency->Type());
    }
    // An exact comparison; the message lists the known types, so a misspelt name can be corrected
    // from it.
    Require(std::ranges::count(types, type) > 0,
            fmt::format("there is no currency \"{}\"; the currencies are {}", type, Join(types, ", ")));
}

} // namespace foundation
