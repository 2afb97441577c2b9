#pragma once

#include "platform/billing/product.h"

namespace services {

/// A product's texts and price, from the store or, until that has answered, from the catalog.
struct IAPProductWrapper {
    explicit IAPProductWrapper(const platform::Product& product);
    explicit IAPProductWrapper(const platform::ProductCatalogItem& item);

    std::string productId;
    std::string title;
    std::string description;
    platform::Decimal price;
    /// Empty for a catalog item.
    std::string priceIsoCode;
    /// With the currency's code.
    std::string priceText;
    /// With the currency's symbol.
    std::string localizedPriceText;
};

} // namespace services
