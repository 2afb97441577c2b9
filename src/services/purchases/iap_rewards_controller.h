#pragma once

#include "services/purchases/iap_manager.h"

namespace services {

/// Decides whether a delivered purchase is to be paid out, and counts how often each product has been.
class IapRewardsController final : public Object, public IInitializable, public IDisposable {
public:
    /// The product's id and catalog item, whether it was really bought now, and the placement.
    Event<const std::string&, const ProductCatalogItem&, bool, const std::string&> Applied;
    /// A purchase that could not be paid out, and stays with the store unconfirmed.
    Event<const ProductCatalogItem&> NotDelivered;

    static bool IsPurchaseApplied(std::string_view productId) { return GetPurchaseAppliedCount(productId) > 0; }
    static int GetPurchaseAppliedCount(std::string_view productId);
    static void MarkAsPurchaseApplied(std::string_view productId, bool autoSave);
    static void IncPurchaseAppliedCount(std::string_view productId, bool autoSave);
    static void SetPurchaseAppliedCount(std::string_view productId, int value, bool autoSave);
    static std::string GetPurchaseAppliedKey(std::string_view productId);

    explicit IapRewardsController(IAPManager& iapManager) : _iapManager(iapManager) {}

    void Initialize() override;
    void Dispose() override;
    void SavePurchasesInProcess(bool autoSave) const;
    /// Started and not yet paid out: the store delivers it again until it is.
    bool IsPurchaseInProcess(const std::string& productId) const { return FindPurchase(productId) != nullptr; }

private:
    /// Started, in this run or an earlier one, and not yet finished.
    struct Purchase {
        std::string _productId;
        std::string _placement;

        ENGINE_RECORD(Purchase, (_productId, _placement))
    };

    void LoadPurchasesInProcess();
    void OnPurchaseStarted(const Product& product, const std::string& placement);
    void OnPurchaseCompleted(const Product& product, const std::string& placement);
    void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason, const std::string& placement);
    /// Paid for in a transaction that this save has not applied, and not merely given back by a restore of what the
    /// player owns.
    bool IsBoughtNow(const Product& product) const;
    const Purchase* FindPurchase(const std::string& productId) const;
    std::string PlacementOf(const std::string& productId, const std::string& given) const;
    void FinishPurchase(const std::string& productId);
    void ApplyPurchase(const std::string& productId, bool success, const std::string& placement);

    IAPManager& _iapManager;
    std::vector<Purchase> _activePurchases;
};

/// Binds the IapRewardsController.
class IAPRewardsControllerModuleInstaller final : public BaseIAPModuleInstaller {
public:
    void Install(Container& container) override;

    ENGINE_ASSET(IAPRewardsControllerModuleInstaller, (BaseIAPModuleInstaller), ())
};

} // namespace services
