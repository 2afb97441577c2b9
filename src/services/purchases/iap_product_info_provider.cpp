/*
 * Turns store products and catalog items into titles, descriptions and price texts. Store products
 * bring their own localized texts and currency, while catalog items are priced in dollars, from a
 * tier or a price depending on the store. Prices formatted here go through the three-argument
 * GetProductPrice, whose layout depends on the shared PriceStyle, so SetLanguage has to run before
 * a text is made. The store's ready-made price string keeps its layout and only has currency codes
 * replaced.
 */
#include "services/purchases/iap_product_info_provider.h"

#include "engine/core/format.h"
#include "platform/billing/billing.h"
#include "services/purchases/apple_price_tiers.h"

namespace services::IapProductInfoProvider {

namespace {

constexpr std::pair<std::string_view, std::string_view> CURRENCIES_SYMBOLS[] = {
    {"USD", "$"}, {"EUR", "€"}, {"JPY", "¥"}, {"GBP", "£"}};

/// These write a decimal comma, and the symbol after the number. The engine has no culture data, so the device's
/// language stands in for the current culture's currency pattern.
constexpr std::string_view SYMBOL_LAST_LANGUAGES[] = {"cs", "da", "de", "el", "es", "fi", "fr", "hu", "it",
                                                      "pl", "pt", "ro", "ru", "sk", "sv", "uk", "vi"};

struct PriceStyle {
    bool isSymbolLast = false;
};

} // namespace

void SetLanguage(std::string_view language) {
    // Only an exact code matches: "de" puts the symbol last, while "de-DE" or an unlisted language
    // puts it first.
    Global<PriceStyle>().isSymbolLast = std::ranges::count(SYMBOL_LAST_LANGUAGES, language) > 0;
}

std::string NormalizeLocalizedTitle(const std::string& title) {
    if (!title.ends_with(')')) return title;
    int balance = 0;
    // Walks back from the last bracket until the brackets balance, so nested groups go as a whole:
    // "Coins (Game (Beta))" counts 1, 2, 1, 0 and leaves "Coins ". If the count never reaches 0,
    // the title is returned as it is.
    for (size_t index = title.size(); index-- > 0;) {
        balance += (title[index] == ')') - (title[index] == '(');
        if (balance == 0) return title.substr(0, index);
    }
    return title;
}

std::string GetProductTitle(const platform::Product& product) {
    return NormalizeLocalizedTitle(product.metadata.localizedTitle);
}

std::string GetProductTitle(const platform::ProductCatalogItem& item) { return item.title; }

std::string GetProductDescription(const platform::Product& product) { return product.metadata.localizedDescription; }

std::string GetProductDescription(const platform::ProductCatalogItem& item) { return item.description; }

platform::Decimal GetProductPrice(const platform::Product& product) { return product.metadata.localizedPrice; }

platform::Decimal GetProductPrice(const platform::ProductCatalogItem& item) {
    // Any store but Apple's, an unsupported one included, uses the Google price.
    if (platform::IBilling::Instance().Store() != platform::EAppStore::AppleAppStore) return item.googlePrice;
    return ApplePriceTiers::ActualDollarsForAppleTier(item.applePriceTier);
}

std::string GetProductPriceText(const platform::Product& product) {
    return GetProductPrice(GetProductPrice(product), GetIsoCode(product), true);
}

std::string GetProductPriceText(const platform::ProductCatalogItem& item) {
    return GetProductPrice(GetProductPrice(item), PRICE_CURRENCY_ISO_DEFAULT, true);
}

std::string GetProductLocalizedPriceText(const platform::Product& product) {
    return ReturnCurrencySymbolsForLocalizedPrices(product.metadata.localizedPriceString);
}

std::string GetProductLocalizedPriceText(const platform::ProductCatalogItem& item) {
    return GetProductPrice(GetProductPrice(item), PRICE_CURRENCY_SYMBOL_DEFAULT, false);
}

const std::string& GetIsoCode(const platform::Product& product) { return product.metadata.isoCurrencyCode; }

std::string GetProductPrice(platform::Decimal price, std::string_view currencySymbol, bool addSpaces) {
    const std::string number = ToFixed(price.ToDouble(), price.IsWhole() ? 0 : 2);
    // addSpaces has no say here: 1.99 becomes "1,99 $", with the blank either way.
    if (Global<PriceStyle>().isSymbolLast) return fmt::format("{} {}", Replace(number, ".", ","), currencySymbol);
    return fmt::format("{}{}{}", currencySymbol, addSpaces ? " " : "", number);
}

std::string ReturnCurrencySymbolsForLocalizedPrices(std::string price) {
    // Codes outside the table stay: "USD 1.99" becomes "$ 1.99", but "CHF 2.00" is unchanged.
    for (const auto& [code, symbol] : CURRENCIES_SYMBOLS) price = Replace(price, code, symbol);
    return price;
}

} // namespace services::IapProductInfoProvider
