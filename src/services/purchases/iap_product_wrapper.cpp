#include "services/purchases/iap_product_wrapper.h"

#include "services/purchases/iap_product_info_provider.h"

namespace services {

using namespace IapProductInfoProvider;

IAPProductWrapper::IAPProductWrapper(const platform::Product& product)
    : productId(product.definition.id),
      title(NormalizeLocalizedTitle(product.metadata.localizedTitle)),
      description(product.metadata.localizedDescription),
      price(product.metadata.localizedPrice),
      priceIsoCode(product.metadata.isoCurrencyCode),
      priceText(GetProductPrice(price, priceIsoCode, true)),
      localizedPriceText(ReturnCurrencySymbolsForLocalizedPrices(product.metadata.localizedPriceString)) {}

IAPProductWrapper::IAPProductWrapper(const platform::ProductCatalogItem& item)
    : productId(item.id),
      title(item.title),
      description(item.description),
      price(GetProductPrice(item)),
      priceText(GetProductPrice(price, PRICE_CURRENCY_ISO_DEFAULT, true)),
      localizedPriceText(GetProductPrice(price, PRICE_CURRENCY_SYMBOL_DEFAULT, false)) {}

} // namespace services
