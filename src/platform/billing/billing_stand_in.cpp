/*
 * Plays the part of a store: it offers the catalog, takes orders and hands them to the listener.
 * Initialize must come first, since it fills the products and sets the listener that the other
 * routines use. A purchase goes through PlaceOrder, Fulfil, Deliver and Confirm, and the order
 * book carries its state across restarts. Each start resumes unconfirmed orders, while Restore
 * delivers the confirmed ones again. InTurn keeps these jobs from overlapping.
 */
#include "platform/billing/billing_stand_in.h"

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "engine/system/project_settings.h"
#include "platform/stand_ins/stand_in_sheet.h"

namespace platform {

namespace {

constexpr float MAX_SAVE_SECONDS = 5;

Product Localize(const ProductCatalogItem& item, const BillingBehaviour& market) {
    // Rounded once, as text, and parsed back below, so that the number and the shown string agree:
    // 10 at a rate of 0.8 gives "8.00" and 8.
    const std::string price = ToFixed(item.googlePrice.ToDouble() * market.exchangeRate, 2);
    return {.definition = item,
            .metadata = {.localizedTitle = fmt::format("{} ({})", item.title, ProjectSettings::Get().productName),
                         .localizedDescription = item.description,
                         .localizedPrice = Decimal::FromDouble(ParseDouble(price).value_or(0)),
                         .localizedPriceString = market.currency + price,
                         .isoCurrencyCode = market.currency}};
}

std::string ReceiptOf(const Order& order) {
    // The payload is dumped to text and then embedded as a string, so a reader has to parse twice:
    // first the receipt, then its Payload.
    const Json payload = Json::Members{{"json", ToJson(order).Dump()}, {"signature", "stand-in"}};
    return Json(Json::Members{{"TransactionID", order.transactionId}, {"Payload", payload.Dump()}}).Dump();
}

} // namespace

IBilling& IBilling::Instance() { return Global<BillingStandIn>(); }

Routine BillingStandIn::InitializeCore() {
    Record("InitializeCore");
    co_await NextFrame();
}

void BillingStandIn::Initialize(IStoreListener& listener, const ProductCatalog& catalog) {
    Record("Initialize");
    _listener = listener;
    for (const ProductCatalogItem& item : catalog.Products()) {
        // Orders loaded from disk give their products a receipt before the listener hears
        // anything. The routines keep references to these map entries across waits, which holds
        // because no entry is ever erased.
        UpdateReceipt(_products[item.id] = Localize(item, Settings().billing));
    }
    Routines::Start(InitializeRoutine());
}

const Product* BillingStandIn::FindProduct(std::string_view id) const {
    const auto found = _products.find(id);
    return found == _products.end() ? nullptr : &found->second;
}

void BillingStandIn::InitiatePurchase(const std::string& id) {
    Record("InitiatePurchase", id);
    // An id that is not in the catalog makes at() throw here, before any routine starts.
    Routines::Start(InTurn(Purchase(_products.at(id))));
}

bool BillingStandIn::IsPurchaseDeferred(const Product& product) const {
    const Order* order = _orders.Find(product.definition.id);
    return order && order->state == EOrderState::AwaitingPayment;
}

void BillingStandIn::RestoreTransactions(Callback<bool, const std::string&> onFinished) {
    Record("RestoreTransactions");
    Routines::Start(InTurn(Restore(std::move(onFinished))));
}

Routine BillingStandIn::InitializeRoutine() {
    const bool isAnswered = co_await Answer(Settings().billing);
    if (!isAnswered) {
        _listener->OnInitializeFailed(EInitializationFailureReason::PurchasingUnavailable, "The store did not start.");
        co_return;
    }
    // The listener hears of the start before any left-over order is delivered to it.
    Guarded([this] { _listener->OnInitialized(); });
    for (auto& [id, product] : _products) {
        const Order* order = _orders.Find(id);
        // Paid and awaiting orders are taken up again; confirmed ones have been granted and return
        // only through a restore.
        if (order && order->state != EOrderState::Confirmed) Routines::Start(InTurn(Fulfil(product)));
    }
}

Routine BillingStandIn::InTurn(Routine job) {
    // The flag is set right after the wait, with no suspension between, so two waiting jobs cannot
    // both go ahead.
    co_await WaitWhile([this] { return _isBusy; });
    _isBusy = true;
    co_await Routines::Start(std::move(job));
    _isBusy = false;
}

Routine BillingStandIn::Purchase(Product& product) {
    if (const std::optional<Failure> failure = co_await PlaceOrder(product)) {
        _listener->OnPurchaseFailed(product, failure->reason, failure->message);
    } else {
        // Awaited directly because this job already holds the turn; going through InTurn here
        // would wait for itself forever.
        co_await Fulfil(product);
    }
}

Task<std::optional<BillingStandIn::Failure>> BillingStandIn::PlaceOrder(Product& product) {
    using enum EPurchaseFailureReason;
    const std::string& id = product.definition.id;

    // The game's note that it has begun this purchase must outlive a kill before any money moves.
    const Preferences::SaveTicket ticket = Preferences::Save();
    const bool isNoted = co_await WaitUntil([ticket] { return Preferences::IsOnDisk(ticket); }, MAX_SAVE_SECONDS);
    co_await NextFrame();
    if (!isNoted) co_return Failure{Unknown, "The game cannot save."};
    if (Settings().offline) co_return Failure{PurchasingUnavailable, "There is no connection."};
    // A consumable can be ordered again once Confirm has removed its order. Other types keep
    // theirs, so a second purchase ends here.
    if (_orders.Find(id)) co_return Failure{DuplicateTransaction, "This has been ordered already."};

    StandInSheet& sheet = StandInSheet::Open("ui/stand_ins/purchase");
    sheet.SetTitle(product.metadata.localizedTitle);
    sheet.SetBody(product.metadata.localizedDescription);
    sheet.SetDetail(ToFixed(product.metadata.localizedPrice.ToDouble(), 2) + " " + product.metadata.isoCurrencyCode);
    const bool isAccepted = co_await sheet.WaitForAnswer();
    if (!isAccepted) co_return Failure{UserCancelled, "The player closed the sheet."};

    const EPayment payment = Settings().billing.payment;
    if (payment == EPayment::Declined) co_return Failure{PaymentDeclined, "The payment was declined."};
    // The order is written down before the delay below, so a kill during that delay leaves it to
    // be delivered at the next start.
    if (!_orders.Place(id, payment == EPayment::Deferred ? EOrderState::AwaitingPayment : EOrderState::Paid)) {
        co_return Failure{Unknown, "The order could not be stored."};
    }
    co_await RealSeconds(Settings().billing.delay);
    co_return std::nullopt;
}

Routine BillingStandIn::Fulfil(Product& product) {
    if (IsPurchaseDeferred(product)) {
        // Started and not awaited: PayLater asks for a turn of its own, which would never come
        // while this job held the current one. It also frees the store for other purchases during
        // the deferral.
        Routines::Start(PayLater(product));
        _listener->OnDeferredPurchase(product);
    } else {
        co_await Deliver(product);
    }
}

Routine BillingStandIn::PayLater(Product& product) {
    co_await RealSeconds(Settings().billing.deferral);
    // The payment is stored before waiting for a turn, so that a kill in between leaves a paid
    // order for the next start. A kill during the deferral leaves it awaiting, and the full wait
    // begins again.
    _orders.SetState(product.definition.id, EOrderState::Paid);
    co_await InTurn(Deliver(product));
}

Routine BillingStandIn::Deliver(Product& product) {
    // The receipt must be current before the listener sees the product, as a deferred order had
    // none until it was paid.
    UpdateReceipt(product);
    // A Pending answer leaves the order as it is. Confirm runs on its own, so the turn does not
    // last until the save is done.
    if (_listener->ProcessPurchase(product) == EPurchaseProcessingResult::Complete) Routines::Start(Confirm(product));
    co_return;
}

Routine BillingStandIn::Confirm(Product& product) {
    // Until the grant is on disk, a kill would lose it, and the order must come again.
    const Preferences::SaveTicket ticket = Preferences::Save();
    // No time limit here, unlike in PlaceOrder: an order that is never confirmed simply comes
    // again.
    co_await WaitUntil([ticket] { return Preferences::IsOnDisk(ticket); });

    const std::string& id = product.definition.id;
    Record("ConfirmPurchase", id);
    // Removal lets a consumable be bought again, and empties its receipt below. Other types stay
    // on file as proof of ownership for Restore.
    if (product.definition.type == EProductType::Consumable) {
        _orders.Remove(id);
    } else {
        _orders.SetState(id, EOrderState::Confirmed);
    }
    UpdateReceipt(product);
}

Routine BillingStandIn::Restore(Callback<bool, const std::string&> onFinished) {
    co_await RealSeconds(Settings().billing.delay);
    if (Settings().billing.restoreFails || Settings().offline) {
        onFinished(false, "The store could not be reached.");
        co_return;
    }
    for (auto& [id, product] : _products) {
        const Order* order = _orders.Find(id);
        // Paid orders are left out, since a purchase or the start sees to them. Each delivery is
        // awaited, so the success answer follows the last one.
        if (order && order->state == EOrderState::Confirmed) co_await Deliver(product);
    }
    onFinished(true, "");
}

void BillingStandIn::UpdateReceipt(Product& product) const {
    const Order* order = _orders.Find(product.definition.id);
    // An order that awaits payment shows no transaction id and no receipt, just like no order at
    // all.
    const bool isPaid = order && order->state != EOrderState::AwaitingPayment;
    product.transactionId = isPaid ? order->transactionId : "";
    product.receipt = isPaid ? ReceiptOf(*order) : "";
}

} // namespace platform
