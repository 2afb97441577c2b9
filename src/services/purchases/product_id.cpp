/*
 * Checks a product id against the default catalog, and for an unknown one builds a message that
 * lists the ids there are.
 */
#include "services/purchases/product_id.h"

#include "engine/core/format.h"
#include "platform/billing/product.h"

namespace services {

void ProductId::Resolve(std::string_view id) {
    // An empty id passes without loading the catalog, since it names no product.
    if (id.empty()) return;
    const auto& catalog = Assets::Load<platform::ProductCatalog>(platform::ProductCatalog::DEFAULT);
    std::vector<std::string> ids;
    for (const platform::ProductCatalogItem& product : catalog.Products()) ids.push_back(product.id);
    Require(std::ranges::count(ids, id) > 0, fmt::format("there is no product \"{}\" in {}; the products are {}", id,
                                                         platform::ProductCatalog::DEFAULT, Join(ids, ", ")));
}

} // namespace services
