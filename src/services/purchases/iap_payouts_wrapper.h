#pragma once

#include "platform/billing/product.h"

namespace services {

/// The subtypes of item payouts. The data of a skin payout is the skin's id.
namespace PayoutsKeys {
inline constexpr std::string_view NO_ADS = "NoAds";
inline constexpr std::string_view SKIN = "Skin";
} // namespace PayoutsKeys

/// Quantities by currency type, in payout order.
using CurrencyPayouts = std::vector<std::pair<std::string, double>>;

/// Reads payouts for display, where the letter case of a subtype does not matter.
namespace IAPsProductsExtensions {

bool IsNoAds(const platform::Payout& payout);
bool IsSkin(const platform::Payout& payout);
bool IsCurrency(const platform::Payout& payout);

// Each takes a catalog item, or a store product's definition.
bool HasNoAds(const platform::ProductDefinition& product);
std::vector<std::string> GetSkins(const platform::ProductDefinition& product);
CurrencyPayouts GetCurrencies(const platform::ProductDefinition& product);

} // namespace IAPsProductsExtensions

/// What a product grants.
struct IAPPayoutsWrapper {
    explicit IAPPayoutsWrapper(const platform::ProductDefinition& product);
    explicit IAPPayoutsWrapper(const platform::Product& product) : IAPPayoutsWrapper(product.definition) {}

    bool noAds;
    std::vector<std::string> skins;
    CurrencyPayouts currencies;
};

} // namespace services
