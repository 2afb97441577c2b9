#pragma once

#include "platform/billing/product.h"

namespace platform {

enum class EAppStore { Unsupported, GooglePlay, AppleAppStore };
ENGINE_ENUM(EAppStore, Unsupported, GooglePlay, AppleAppStore)

enum class EInitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
ENGINE_ENUM(EInitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

/// A purchase that is left pending is delivered again at the next start.
enum class EPurchaseProcessingResult { Complete, Pending };

/// Hears from the store, on the main thread.
class IStoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(EInitializationFailureReason reason, const std::string& message) = 0;
    virtual EPurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason,
                                  const std::string& message) = 0;
    /// The player has ordered, and will pay later.
    virtual void OnDeferredPurchase(const Product& product) = 0;

protected:
    ~IStoreListener() = default;
};

/// The store's in-app billing.
class IBilling {
public:
    static IBilling& Instance();

    /// Starts the online services that billing rests on.
    virtual Routine InitializeCore() = 0;
    virtual void Initialize(IStoreListener& listener, const ProductCatalog& catalog) = 0;
    virtual EAppStore Store() const = 0;
    /// Null for a product that the store does not sell.
    virtual const Product* FindProduct(std::string_view id) const = 0;
    virtual void InitiatePurchase(const std::string& id) = 0;
    virtual bool IsPurchaseDeferred(const Product& product) const = 0;
    /// Delivers what the player owns, then answers with success and an error text.
    virtual void RestoreTransactions(Callback<bool, const std::string&> onFinished) = 0;

protected:
    ~IBilling() = default;
};

} // namespace platform
