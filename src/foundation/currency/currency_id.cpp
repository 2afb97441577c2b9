#include "foundation/currency/currency_id.h"

#include "engine/core/format.h"
#include "engine/system/project_settings.h"
#include "foundation/currency/currencies_config.h"
#include "foundation/currency/currencies_controller.h"

namespace foundation {

[[maybe_unused]] static const bool CURRENCY_NAMES = ContentNames::Add("currency", &CurrencyId::Resolve);

void CurrencyId::Resolve(std::string_view type) {
    const auto& installer = Assets::Load<CurrenciesComponentInstaller>(ProjectSettings::Get().projectContext);
    std::vector<std::string> types;
    for (const Ref<CurrencyConfig>& currency : installer.Config().Configs()) types.push_back(currency->Type());
    Require(std::ranges::count(types, type) > 0,
            fmt::format("there is no currency \"{}\"; the currencies are {}", type, Join(types, ", ")));
}

} // namespace foundation
