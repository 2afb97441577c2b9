#include "platform/billing/product.h"

#include <set>

namespace platform {

ENGINE_REGISTER(ProductCatalog)

void ProductCatalog::Validate() const {
    std::set<std::string> ids;
    for (const ProductCatalogItem& product : _products) {
        Require(!product.id.empty() && ids.insert(product.id).second, "each product needs an id of its own");
        std::set<std::string> currencies;
        for (const Payout& payout : product.payouts) {
            Require(payout.type != EPayoutType::Currency || currencies.insert(payout.subtype).second,
                    "a product pays each currency at most once");
        }
    }
}

} // namespace platform
