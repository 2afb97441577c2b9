#pragma once

#include "platform/billing/product.h"

/// Writes products' titles and prices.
namespace services::IapProductInfoProvider {

inline constexpr std::string_view PRICE_CURRENCY_ISO_DEFAULT = "USD";
inline constexpr std::string_view PRICE_CURRENCY_SYMBOL_DEFAULT = "$";

/// The device's language decides between "$1.99" and "1,99 $".
void SetLanguage(std::string_view language);

/// Drops the parenthesised group that a store puts at the end; a blank before it stays.
std::string NormalizeLocalizedTitle(const std::string& title);

std::string GetProductTitle(const platform::Product& product);
std::string GetProductTitle(const platform::ProductCatalogItem& item);
std::string GetProductDescription(const platform::Product& product);
std::string GetProductDescription(const platform::ProductCatalogItem& item);
platform::Decimal GetProductPrice(const platform::Product& product);
/// In dollars.
platform::Decimal GetProductPrice(const platform::ProductCatalogItem& item);
/// With the currency's code.
std::string GetProductPriceText(const platform::Product& product);
std::string GetProductPriceText(const platform::ProductCatalogItem& item);
/// With the currency's symbol.
std::string GetProductLocalizedPriceText(const platform::Product& product);
std::string GetProductLocalizedPriceText(const platform::ProductCatalogItem& item);
const std::string& GetIsoCode(const platform::Product& product);

/// Without thousands separators, and without decimals for a whole price.
std::string GetProductPrice(platform::Decimal price, std::string_view currencySymbol, bool addSpaces);
std::string ReturnCurrencySymbolsForLocalizedPrices(std::string price);

} // namespace services::IapProductInfoProvider
