#pragma once

#include "platform/money/decimal.h"

namespace platform {

enum class EProductType { Consumable, NonConsumable, Subscription };
ENGINE_ENUM(EProductType, Consumable, NonConsumable, Subscription)

enum class EPayoutType { Other, Currency, Item, Resource };
ENGINE_ENUM(EPayoutType, Other, Currency, Item, Resource)

enum class EPurchaseFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
ENGINE_ENUM(EPurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined,
            DuplicateTransaction, Unknown)

/// One thing that a product grants. The subtype of a currency names the currency, and that of an item the kind of
/// item; the data of a skin is the skin's id.
struct Payout {
    EPayoutType type = EPayoutType::Other;
    std::string subtype;
    double quantity = 1;
    std::string data;

    /// The names are resolved by the layers that know currencies and items.
    void Validate() const;

    ENGINE_RECORD(Payout, (type, subtype, quantity, data))
};

/// What a product is, in every store.
struct ProductDefinition {
    std::string id;
    EProductType type = EProductType::Consumable;
    std::vector<Payout> payouts;

    ENGINE_RECORD(ProductDefinition, (id, type, payouts))
};

/// A product as authored, with the texts and the price in dollars that are shown until the store answers.
struct ProductCatalogItem : ProductDefinition {
    std::string title;
    std::string description;
    Decimal googlePrice;
    int applePriceTier = 0;

    ENGINE_DERIVED_RECORD(ProductCatalogItem, (ProductDefinition), (title, description, googlePrice, applePriceTier))
};

/// How the store presents a product to this player.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    Decimal localizedPrice;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

/// A product as the store knows it.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    std::string transactionId;
    std::string receipt;

    bool HasReceipt() const { return !receipt.empty(); }
};

/// Everything that the game sells.
class ProductCatalog final : public Asset {
public:
    static constexpr const char* DEFAULT = "configs/purchases/catalog";

    const std::vector<ProductCatalogItem>& Products() const { return _products; }
    void Validate() const override;

private:
    std::vector<ProductCatalogItem> _products;

    ENGINE_ASSET(ProductCatalog, (Asset), (_products))
};

} // namespace platform
