#include "services/purchases/iap_product_info_provider.h"

#include "engine/core/format.h"
#include "platform/billing/billing.h"
#include "services/purchases/apple_price_tiers.h"

namespace services::IapProductInfoProvider {

namespace {

constexpr std::pair<std::string_view, std::string_view> CURRENCIES_SYMBOLS[] = {
    {"USD", "$"}, {"EUR", "€"}, {"JPY", "¥"}, {"GBP", "£"}};

/// These write a decimal comma, and the symbol after the number.
constexpr std::string_view SYMBOL_LAST_LANGUAGES[] = {"cs", "da", "de", "el", "es", "fi", "fr", "hu", "it",
                                                      "pl", "pt", "ro", "ru", "sk", "sv", "uk", "vi"};

struct PriceStyle {
    bool isSymbolLast = false;
};

} // namespace

void SetLanguage(std::string_view language) {
    Global<PriceStyle>().isSymbolLast = std::ranges::count(SYMBOL_LAST_LANGUAGES, language) > 0;
}

std::string NormalizeLocalizedTitle(const std::string& title) {
    if (!title.ends_with(')')) return title;
    int balance = 0;
    for (size_t index = title.size(); index-- > 0;) {
        balance += (title[index] == ')') - (title[index] == '(');
        if (balance != 0) continue;
        // The store joins its group to the name with a blank, which would hold a centred title off its centre.
        std::string name = title.substr(0, index);
        name.erase(name.find_last_not_of(" \t") + 1);
        return name;
    }
    return title;
}

platform::Decimal GetProductPrice(const platform::ProductCatalogItem& item) {
    if (platform::IBilling::Instance().Store() != platform::EAppStore::AppleAppStore) return item.googlePrice;
    return ApplePriceTiers::ActualDollarsForAppleTier(item.applePriceTier);
}

std::string GetProductPrice(platform::Decimal price, std::string_view currencySymbol, bool addSpaces) {
    const std::string number = ToFixed(price.ToDouble(), price.IsWhole() ? 0 : 2);
    if (Global<PriceStyle>().isSymbolLast) return fmt::format("{} {}", Replace(number, ".", ","), currencySymbol);
    return fmt::format("{}{}{}", currencySymbol, addSpaces ? " " : "", number);
}

std::string ReturnCurrencySymbolsForLocalizedPrices(std::string price) {
    for (const auto& [code, symbol] : CURRENCIES_SYMBOLS) price = Replace(price, code, symbol);
    return price;
}

} // namespace services::IapProductInfoProvider
