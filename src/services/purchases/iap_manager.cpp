/*
 * Drives purchases and restores through IBilling and passes the outcomes on as events. A purchase
 * runs from InitializePurchase, which notes its placement, to the store and back through
 * ProcessPurchase, OnPurchaseFailed or OnDeferredPurchase, each of which ends by reporting the
 * window closed. The answer to the store depends on the PurchaseCompleted handlers: if one throws,
 * the purchase stays pending. Purchases, restores and store product lookups work only after
 * OnInitialized, while the catalog can be read before that.
 */
#include "services/purchases/iap_manager.h"

#include "platform/device/device_bridge.h"
#include "services/purchases/iap_product_info_provider.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(IAPAssetInstaller)

using platform::EPurchaseProcessingResult;
using platform::IBilling;

namespace {

void Write(ELogLevel level, std::string_view member, std::string_view message) {
    Log::Write(level, fmt::format("IAPManager->{}: {}", member, message));
}

/// A handler that throws must not break the manager.
template <class Function>
void Raise(std::string_view member, Function raise) {
    // fmt turns the doubled braces into a plain {0}, which stays in the text as the placeholder
    // for TryCall.
    TryCall(fmt::format("IAPManager->{}: {{0}}", member), raise);
}

} // namespace

void IAPManager::Construct(platform::IDeviceBridge* device) {
    // Without a device no language is set here, and prices keep the style they had, by default
    // with the symbol first.
    if (device) IapProductInfoProvider::SetLanguage(device->Language());
}

void IAPManager::Initialize() { Routines::Start(InitializeRoutine()); }

// Works before the store has answered, since it scans only the catalog. The pointer leads into
// that catalog and is not the caller's to delete.
const ProductCatalogItem* IAPManager::TryGetProductCatalogItem(std::string_view productId) const {
    for (const ProductCatalogItem& item : AllProductCatalogItems()) {
        if (item.id == productId) return &item;
    }
    Write(ELogLevel::Error, "TryGetProductCatalogItem",
          fmt::format("ProductCatalog attempted to get unknown product {}", productId));
    return nullptr;
}

const Product* IAPManager::TryGetProduct(std::string_view productId) const {
    if (!CheckInitialized("TryGetProduct")) return nullptr;
    if (!productId.empty()) return IBilling::Instance().FindProduct(productId);
    Write(ELogLevel::Warning, "TryGetProduct", "Empty productId is passed!");
    return nullptr;
}

// Judged by the receipt alone; the product's type is not checked. False also covers a store that
// has not answered yet, so it does not prove that the player owns nothing.
bool IAPManager::IsNonConsumablePurchased(std::string_view productId) const {
    if (const Product* product = TryGetProduct(productId)) return product->HasReceipt();
    Write(ELogLevel::Warning, "IsNonConsumablePurchased", fmt::format("IAP Product not found: {}", productId));
    return false;
}

bool IAPManager::InitializePurchase(const std::string& productId, const std::string& placement) {
    if (!CheckInitialized("InitializePurchase")) return false;
    const Product* product = TryGetProduct(productId);
    if (!product) return false;

    Write(ELogLevel::Info, "InitializePurchase", fmt::format("productId='{}'", productId));
    // Noted before the event and the store call, because ProcessPurchase and OnPurchaseFailed read
    // the placement from here. The entry stays afterwards, and the next purchase of the same
    // product overwrites it.
    _activePurchases[productId] = placement;
    PurchaseStarted(*product, placement);
    IBilling::Instance().InitiatePurchase(productId);
    return true;
}

bool IAPManager::TryRestorePurchases(const std::string& placement) {
    constexpr std::string_view MEMBER = "TryRestorePurchases";
    if (!CheckInitialized(MEMBER)) return false;
    if (_isRestoringInProcess) {
        Write(ELogLevel::Warning, MEMBER, "Restore purchases has been already activated!");
        return false;
    }
    if (IBilling::Instance().Store() == platform::EAppStore::Unsupported) {
        Write(ELogLevel::Warning, MEMBER, "Unsupported platform!");
        return false;
    }
    // Set before the store is called: OnRestoreFinished ignores an answer that finds the flag
    // unset, and IsRestoring must be true for purchases delivered in the meantime.
    _isRestoringInProcess = true;
    RestoreStarted(placement);
    IBilling::Instance().RestoreTransactions({this, &IAPManager::OnRestoreFinished});
    return true;
}

void IAPManager::OnInitialized() {
    Log::Info("IAPManager->OnInitialized");
    _initializationState = EInitState::SUCCESSFULLY_INITIALIZED;
    Initialized(true);
}

void IAPManager::OnInitializeFailed(platform::EInitializationFailureReason reason, const std::string& message) {
    Write(ELogLevel::Error, "OnInitializeFailed", fmt::format("[{}]{}", EnumName(reason), message));
    _initializationState = EInitState::FAILED_TO_INITIALIZE;
    Initialized(false);
}

EPurchaseProcessingResult IAPManager::ProcessPurchase(const Product& product) {
    // The handlers run before the store gets its answer, so a throw among them turns Complete into
    // Pending. The window event comes afterwards and cannot change the result.
    const bool isComplete = TryCompletePurchase(product);
    OnNativeIAPWindowClosed();
    return isComplete ? EPurchaseProcessingResult::Complete : EPurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason, const std::string& message) {
    Write(ELogLevel::Error, "ProcessFailedPurchase",
          fmt::format("IAP purchase failed for productId='{}': [{}] {}", product.definition.id, EnumName(reason),
                      message));
    Raise("ProcessFailedPurchase", [&] { PurchaseFailed(product, reason, GetPurchasePlacement(product)); });
    OnNativeIAPWindowClosed();
}

void IAPManager::OnDeferredPurchase(const Product& product) {
    Write(ELogLevel::Info, "OnDeferredPurchase",
          fmt::format("IAP purchase of productId='{}' is deferred", product.definition.id));
    OnNativeIAPWindowClosed();
}

Routine IAPManager::InitializeRoutine() {
    co_await IBilling::Instance().InitializeCore();
    // Checked after the wait, as several calls may be waiting at once: the first to resume moves
    // the state on and the others stop here. A failed initialization is no longer
    // PENDING_INITIALIZE either, so calling Initialize again does not retry it.
    if (_initializationState != EInitState::PENDING_INITIALIZE) {
        Write(ELogLevel::Warning, "Initialize", "IAP is already initializing!");
        co_return;
    }
    _initializationState = EInitState::INITIALIZING;
    IBilling::Instance().Initialize(*this, _productCatalog);
}

bool IAPManager::CheckInitialized(std::string_view member) const {
    if (!IsInitialized()) Write(ELogLevel::Warning, member, "IAP isn't initialized yet, can't restore purchases!");
    return IsInitialized();
}

bool IAPManager::TryCompletePurchase(const Product& product) {
    // A deferred purchase is not paid for yet, so it stays pending and raises no
    // PurchaseCompleted.
    if (IBilling::Instance().IsPurchaseDeferred(product)) return false;
    Write(ELogLevel::Info, "ProcessPurchase", fmt::format("productId='{}'", product.definition.id));
    return TryCall("IAPManager->ProcessPurchase: {0}",
                   [&] { PurchaseCompleted(product, GetPurchasePlacement(product)); });
}

std::string IAPManager::GetPurchasePlacement(const Product& product) const {
    const auto found = _activePurchases.find(product.definition.id);
    return found == _activePurchases.end() ? "" : found->second;
}

void IAPManager::OnRestoreFinished(bool success, const std::string& error) {
    constexpr std::string_view MEMBER = "OnRestoreFinished";
    // Reads and clears the flag in one step. It is already false when RestoreFinished is raised,
    // so a handler can start the next restore at once.
    if (!std::exchange(_isRestoringInProcess, false)) {
        return Write(ELogLevel::Warning, MEMBER, "Restore purchases has not been activated!");
    }
    if (success) {
        Write(ELogLevel::Info, MEMBER, "IAP purchases restored");
    } else {
        Write(ELogLevel::Error, MEMBER, fmt::format("IAP purchases restoring finished with error: [{}]", error));
    }
    Raise(MEMBER, [&] { RestoreFinished(success); });
    Raise("OnNativeRestoreWindowClosed", [this] { NativeRestoreWindowClosed(); });
}

void IAPManager::OnNativeIAPWindowClosed() {
    Raise("OnNativeIAPWindowClosed", [this] { NativePurchaseWindowClosed(); });
}

void IAPAssetInstaller::InstallBindings(Container& container) {
    using platform::ProductCatalog;
    container.Bind<IAPManager>().AsInterfacesAndSelf();
    container.BindInstance(_catalogTextAsset ? *_catalogTextAsset
                                             : Assets::Load<ProductCatalog>(ProductCatalog::DEFAULT));
    for (const auto& installer : _moduleInstallers) installer->Install(container);
}

} // namespace services
