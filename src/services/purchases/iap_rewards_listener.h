#pragma once

#include <optional>

#include "services/purchases/iap_rewards_controller.h"

namespace foundation {
class CurrenciesController;
}
namespace meta {
class SkinState;
class SkinSystem;
} // namespace meta

namespace services {

class Advertisement;

/// Pays applied purchases out, and gives back the items of what the store says the player owns.
class IapRewardsListener final : public Object, public IInitializable, public IDisposable {
public:
    IapRewardsListener(IAPManager& iapManager, foundation::CurrenciesController& currencies,
                       IapRewardsController& rewardsController, meta::SkinSystem& skinSystem,
                       meta::SkinState& skinState, Advertisement* advertisement);

    void Initialize() override;
    void Dispose() override;

private:
    void CheckNonConsumablesAlreadyBought();
    void OnPurchaseApplied(const std::string& productId, const ProductCatalogItem& item, bool successPurchasing,
                           const std::string& placement);
    /// Gives every payout that is due, or throws before it gives anything when one of them cannot be given: a currency,
    /// gun or item that this game lacks, or a balance that cannot take its coins exactly. The purchase is then neither
    /// counted nor confirmed, so that the store delivers it again, or gives the money back, rather than that the player
    /// pays for what did not come. Currencies are due only for a purchase that was bought now.
    void Deliver(const std::string& productId, const ProductCatalogItem& item, bool withCurrencies,
                 const std::string& placement);
    std::optional<std::string> WhyNotDeliverable(const ProductCatalogItem& item, bool withCurrencies);
    void GrantCurrency(const Payout& payout, const std::string& productId, const std::string& placement);
    void GrantItem(const Payout& payout);
    void SetWeaponBought(const std::string& skinId);

    IAPManager& _iapManager;
    foundation::CurrenciesController& _currencies;
    IapRewardsController& _rewardsController;
    meta::SkinSystem& _skinSystem;
    meta::SkinState& _skinState;
    Ref<Advertisement> _advertisement;
};

/// Binds the IapRewardsListener. It belongs in the project context, since purchases arrive during loading too.
class IAPRewardsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(IAPRewardsComponentInstaller, (ComponentInstaller), ())
};

} // namespace services
