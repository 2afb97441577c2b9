#pragma once

#include <map>

#include "platform/billing/billing.h"

namespace platform {
class IDeviceBridge;
}

namespace services {

using platform::EPayoutType;
using platform::EProductType;
using platform::EPurchaseFailureReason;
using platform::Payout;
using platform::Product;
using platform::ProductCatalogItem;

/// The game's gateway to the store. It grants nothing itself: the rewards and the screens listen to its events.
class IAPManager final : public Object, public IInitializable, public platform::IStoreListener {
public:
    enum class EInitState { PENDING_INITIALIZE, INITIALIZING, SUCCESSFULLY_INITIALIZED, FAILED_TO_INITIALIZE };

    Event<bool> Initialized;
    // The last argument is the placement, which is empty for a purchase that was not started in this run.
    Event<const Product&, const std::string&> PurchaseStarted;
    Event<const Product&, const std::string&> PurchaseCompleted;
    Event<const Product&, EPurchaseFailureReason, const std::string&> PurchaseFailed;
    /// However the purchase went, a deferral included.
    Event<> NativePurchaseWindowClosed;
    Event<const std::string&> RestoreStarted;
    Event<bool> RestoreFinished;
    Event<> NativeRestoreWindowClosed;

    explicit IAPManager(const platform::ProductCatalog& productCatalog) : _productCatalog(productCatalog) {}

    void Construct(platform::IDeviceBridge* device);
    void Initialize() override;

    EInitState InitializationState() const { return _initializationState; }
    bool IsInitialized() const { return _initializationState == EInitState::SUCCESSFULLY_INITIALIZED; }
    bool IsRestoring() const { return _isRestoringInProcess; }

    // The catalog is there from the start; the store's products only once it has answered.
    const std::vector<ProductCatalogItem>& AllProductCatalogItems() const { return _productCatalog.Products(); }
    const ProductCatalogItem* TryGetProductCatalogItem(std::string_view productId) const;
    const Product* TryGetProduct(std::string_view productId) const;
    bool IsNonConsumablePurchased(std::string_view productId) const;

    bool InitializePurchase(const std::string& productId, const std::string& placement);
    bool TryRestorePurchases(const std::string& placement);

private:
    void OnInitialized() override;
    void OnInitializeFailed(platform::EInitializationFailureReason reason, const std::string& message) override;
    platform::EPurchaseProcessingResult ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason, const std::string& message) override;
    void OnDeferredPurchase(const Product& product) override;

    Routine InitializeRoutine();
    bool CheckInitialized(std::string_view member) const;
    bool TryCompletePurchase(const Product& product);
    std::string GetPurchasePlacement(const Product& product) const;
    void OnRestoreFinished(bool success, const std::string& error);
    void OnNativeIAPWindowClosed();

    const platform::ProductCatalog& _productCatalog;
    EInitState _initializationState = EInitState::PENDING_INITIALIZE;
    /// The placement of the latest purchase of each product.
    std::map<std::string, std::string> _activePurchases;
    bool _isRestoringInProcess = false;
};

/// Binds an optional part of purchasing.
class BaseIAPModuleInstaller : public Asset {
public:
    virtual void Install(Container& container) = 0;

    ENGINE_ASSET(BaseIAPModuleInstaller, (Asset), ())
};

/// Binds the IAPManager, its catalog and its modules.
class IAPAssetInstaller final : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    /// The default catalog when unset.
    Ref<platform::ProductCatalog> _catalogTextAsset;
    std::vector<Ref<BaseIAPModuleInstaller>> _moduleInstallers;

    ENGINE_ASSET(IAPAssetInstaller, (AssetInstaller), (_catalogTextAsset, _moduleInstallers))
};

} // namespace services
