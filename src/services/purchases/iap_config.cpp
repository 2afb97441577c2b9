/*
 * Looks products up by name and gives the id to use for each, where an Android override wins over
 * the product's own Id.
 */
#include "services/purchases/iap_config.h"

namespace services {

ENGINE_REGISTER(IAPConfig)

std::string IAPConfig::Product::GetId() const {
    const auto found = std::ranges::find(IdOverrides, EPlatform::Android, &PlatformId::Platform);
    if (found == IdOverrides.end()) return Id.Name();
    if (found->Id.empty()) Log::Error("IAP Android override id for {} is empty!", EnumName(ProductName));
    return found->Id;
}

std::optional<std::string> IAPConfig::TryGetProductId(EProductName name) const {
    // The first product of that name counts; a name not in the list gives nullopt.
    const auto found = std::ranges::find(_products, name, &Product::ProductName);
    return found == _products.end() ? std::nullopt : std::optional(found->GetId());
}

} // namespace services
