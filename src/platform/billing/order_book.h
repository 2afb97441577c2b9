#pragma once

#include "prelude.h"

namespace platform {

enum class EOrderState { AwaitingPayment, Paid, Confirmed };
ENGINE_ENUM(EOrderState, AwaitingPayment, Paid, Confirmed)

/// What the store has on file for one product.
struct Order {
    std::string productId;
    std::string transactionId;
    EOrderState state = EOrderState::Paid;

    ENGINE_RECORD(Order, (productId, transactionId, state))
};

/// The stand-in store's orders, at most one for each product. Every change is on disk before the call returns.
class OrderBook {
public:
    static OrderBook Load();

    const std::vector<Order>& Orders() const { return _orders; }
    const Order* Find(std::string_view productId) const;
    /// False, with nothing ordered, when it cannot be written down.
    bool Place(const std::string& productId, EOrderState state);
    void SetState(std::string_view productId, EOrderState state);
    void Remove(std::string_view productId);

private:
    bool Save() const;

    std::vector<Order> _orders;
    int _ordersPlaced = 0;

    ENGINE_RECORD(OrderBook, (_orders, _ordersPlaced))
};

} // namespace platform
