/*
 * Holds a list of named products and answers which id each one has. TryGetProductId finds the
 * product by its name and leaves the choice between Id and IdOverrides to Product::GetId.
 */
#pragma once

#include "platform/billing/product.h"
#include "services/purchases/product_id.h"

namespace services {

/// Product ids by name, for code that needs one. Buttons and offers carry their own.
class IAPConfig final : public Asset {
public:
    enum class EProductName { NoAds };
    ENGINE_NESTED_ENUM(EProductName, NoAds)
    enum class EPlatform { Android, IPhone };
    ENGINE_NESTED_ENUM(EPlatform, Android, IPhone)

    struct PlatformId {
        EPlatform Platform = EPlatform::Android;
        std::string Id;

        ENGINE_RECORD(PlatformId, (Platform, Id))
    };

    struct Product {
        std::string GetId() const;

        EProductName ProductName = EProductName::NoAds;
        ProductId Id;
        platform::EProductType ProductType = platform::EProductType::Consumable;
        // A list, so a platform can appear twice; GetId then takes the first entry.
        std::vector<PlatformId> IdOverrides;

        ENGINE_RECORD(Product, (ProductName, Id, ProductType, IdOverrides))
    };

    // Empty when no product has this name, so callers must check before use.
    std::optional<std::string> TryGetProductId(EProductName name) const;

private:
    std::vector<Product> _products;

    ENGINE_ASSET(IAPConfig, (Asset), (_products))
};

} // namespace services
