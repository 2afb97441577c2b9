#pragma once

#include "platform/billing/product.h"

/// Writes products' titles and prices.
namespace services::IapProductInfoProvider {

inline constexpr std::string_view PRICE_CURRENCY_ISO_DEFAULT = "USD";
inline constexpr std::string_view PRICE_CURRENCY_SYMBOL_DEFAULT = "$";

/// The device's language decides between "$1.99" and "1,99 $".
void SetLanguage(std::string_view language);

/// Drops the parenthesised group that a store puts at the end, and the blanks before it.
std::string NormalizeLocalizedTitle(const std::string& title);
/// In dollars.
platform::Decimal GetProductPrice(const platform::ProductCatalogItem& item);
/// Without thousands separators, and without decimals for a whole price.
std::string GetProductPrice(platform::Decimal price, std::string_view currencySymbol, bool addSpaces);
std::string ReturnCurrencySymbolsForLocalizedPrices(std::string price);

} // namespace services::IapProductInfoProvider
