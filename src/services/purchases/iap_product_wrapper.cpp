/*
 * Gathers what a screen needs to show about one product into plain fields. IapProductInfoProvider
 * makes the texts, and its overloads pick the store or the catalog source by the argument's type.
 * The texts are fixed at construction, so a later SetLanguage does not alter them.
 */
#include "services/purchases/iap_product_wrapper.h"

#include "services/purchases/iap_product_info_provider.h"

namespace services {

using namespace IapProductInfoProvider;

IAPProductWrapper::IAPProductWrapper(const platform::Product& product)
    : productId(product.definition.id),
      title(GetProductTitle(product)),
      description(GetProductDescription(product)),
      price(GetProductPrice(product)),
      priceIsoCode(GetIsoCode(product)),
      priceText(GetProductPriceText(product)),
      localizedPriceText(GetProductLocalizedPriceText(product)) {}

IAPProductWrapper::IAPProductWrapper(const platform::ProductCatalogItem& item)
    : productId(item.id),
      title(GetProductTitle(item)),
      description(GetProductDescription(item)),
      price(GetProductPrice(item)),
      priceText(GetProductPriceText(item)),
      localizedPriceText(GetProductLocalizedPriceText(item)) {}

} // namespace services
