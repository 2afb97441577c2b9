/*
 * Checks authored products when their data is validated: payout names must resolve to known
 * content, and ids and currencies must not repeat.
 */
#include "platform/billing/product.h"

#include <set>

#include "engine/assets/content_name.h"
#include "engine/core/format.h"

namespace platform {

ENGINE_REGISTER(ProductCatalog)

void Payout::Validate() const {
    // Other and Resource payouts pass unchecked.
    if (type == EPayoutType::Currency) ContentNames::Resolve("currency", subtype, "subtype");
    if (type == EPayoutType::Item) ContentNames::Resolve("item payout", subtype, "subtype");
    // Such as the "skin payout", whose data names the skin.
    if (type == EPayoutType::Item) ContentNames::Resolve(ToLower(subtype) + " payout", data, "data");
}

void ProductCatalog::Validate() const {
    std::set<std::string> ids;
    for (const ProductCatalogItem& product : _products) {
        // insert().second is false for an id seen before, so the second of two equal ids fails.
        Require(!product.id.empty() && ids.insert(product.id).second, "each product needs an id of its own");
        std::set<std::string> currencies;
        for (const Payout& payout : product.payouts) {
            // The set is fresh for each product, so two products may both pay gold, but one may
            // not list it twice.
            Require(payout.type != EPayoutType::Currency || currencies.insert(payout.subtype).second,
                    "a product pays each currency at most once");
        }
    }
}

} // namespace platform
