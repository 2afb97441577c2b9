/*
 * Keeps orders in memory and writes the whole book to one JSON file after each change. Load reads
 * it back, so order states and the running count outlast the process.
 */
#include "platform/billing/order_book.h"

#include "engine/core/date_time.h"
#include "platform/stand_ins/data_file.h"

namespace platform {

namespace {

constexpr const char* FILE_NAME = "orders.json";

} // namespace

OrderBook OrderBook::Load() { return DataFile::Load<OrderBook>(FILE_NAME); }

const Order* OrderBook::Find(std::string_view productId) const {
    const auto found = std::ranges::find(_orders, productId, &Order::productId);
    // The pointer leads into the vector, so a later Place or Remove may invalidate it.
    return found == _orders.end() ? nullptr : &*found;
}

bool OrderBook::Place(const std::string& productId, EOrderState state) {
    // The count keeps ids apart within one second: after six orders, second 1700000000 gives
    // "1700000000.7". A failed save drops the order but not the number.
    _orders.push_back({productId, fmt::format("{}.{}", DateTime::UtcNow().UnixSeconds(), ++_ordersPlaced), state});
    if (Save()) return true;
    _orders.pop_back();
    return false;
}

void OrderBook::SetState(std::string_view productId, EOrderState state) {
    for (Order& order : _orders) {
        if (order.productId == productId) order.state = state;
    }
    Save();
}

void OrderBook::Remove(std::string_view productId) {
    std::erase_if(_orders, [&](const Order& order) { return order.productId == productId; });
    Save();
}

bool OrderBook::Save() const { return DataFile::Write(FILE_NAME, ToJson(*this)); }

} // namespace platform
