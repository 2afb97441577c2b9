#pragma once

#include "platform/billing/order_book.h"
#include "platform/stand_ins/stand_in.h"

namespace platform {

/// A store that charges nothing. It delivers a paid order at every start until the game has confirmed it.
class BillingStandIn final : public StandIn, public IBilling {
public:
    BillingStandIn() : StandIn("Billing") {}

    Routine InitializeCore() override;
    void Initialize(IStoreListener& listener, const ProductCatalog& catalog) override;
    EAppStore Store() const override { return Settings().billing.store; }
    const Product* FindProduct(std::string_view id) const override;
    void InitiatePurchase(const std::string& id) override;
    bool IsPurchaseDeferred(const Product& product) const override;
    void RestoreTransactions(Callback<bool, const std::string&> onFinished) override;

private:
    struct Failure {
        EPurchaseFailureReason reason;
        std::string message;
    };

    Routine InitializeRoutine();
    Routine InTurn(Routine job);
    Routine Purchase(Product& product);
    Task<std::optional<Failure>> PlaceOrder(Product& product);
    Routine Fulfil(Product& product);
    Routine PayLater(Product& product);
    Routine Deliver(Product& product);
    Routine Confirm(Product& product);
    Routine Restore(Callback<bool, const std::string&> onFinished);
    void UpdateReceipt(Product& product) const;

    Ref<IStoreListener> _listener;
    std::map<std::string, Product, std::less<>> _products;
    OrderBook _orders = OrderBook::Load();
    /// Purchases, deliveries and restores take turns, so that a payment never arrives in the middle of a restore.
    bool _isBusy = false;
};

} // namespace platform
