/*
 * Stands between IAPManager's purchase events and the code that pays them out, and filters out a
 * transaction it has already noted. Started purchases, the last transaction of each product and
 * the applied counts are kept in Preferences, so they carry over to the next run. A new purchase
 * is announced through Applied, then its transaction is noted and its entry removed from the list.
 * An exception from an Applied handler goes through to IAPManager, which leaves the purchase
 * pending at the store.
 */
#include "services/purchases/iap_rewards_controller.h"

#include "engine/system/preferences.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(IAPRewardsControllerModuleInstaller)

namespace {

constexpr std::string_view PURCHASES_IN_PROCESS = "IAP_purchase_in_process";

std::string TransactionKey(const Product& product) { return "IAP_purchase_transaction_" + product.definition.id; }

/// The store delivers a purchase again when the game was killed before confirming it.
bool IsNewTransaction(const Product& product) {
    // Only the latest transaction of each product is kept. Without an id there is nothing to
    // compare, so such a purchase always counts as new.
    return product.transactionId.empty() || Preferences::GetString(TransactionKey(product)) != product.transactionId;
}

void NoteTransaction(const Product& product) {
    if (!product.transactionId.empty()) Preferences::SetString(TransactionKey(product), product.transactionId);
}

} // namespace

int IapRewardsController::GetPurchaseAppliedCount(std::string_view productId) {
    return Preferences::GetCount(GetPurchaseAppliedKey(productId));
}

void IapRewardsController::MarkAsPurchaseApplied(std::string_view productId, bool autoSave) {
    IncPurchaseAppliedCount(productId, autoSave);
}

void IapRewardsController::IncPurchaseAppliedCount(std::string_view productId, bool autoSave) {
    SetPurchaseAppliedCount(productId, GetPurchaseAppliedCount(productId) + 1, autoSave);
}

void IapRewardsController::SetPurchaseAppliedCount(std::string_view productId, int value, bool autoSave) {
    Preferences::SetInt(GetPurchaseAppliedKey(productId), value);
    if (autoSave) Preferences::Save();
}

std::string IapRewardsController::GetPurchaseAppliedKey(std::string_view productId) {
    return fmt::format("IAP_purchase_applied_{}", productId);
}

void IapRewardsController::Initialize() {
    // Loaded before subscribing, so that a purchase left over from an earlier run finds its saved
    // placement.
    LoadPurchasesInProcess();
    _iapManager.PurchaseStarted.Add(this, &IapRewardsController::OnPurchaseStarted);
    _iapManager.PurchaseCompleted.Add(this, &IapRewardsController::OnPurchaseCompleted);
    _iapManager.PurchaseFailed.Add(this, &IapRewardsController::OnPurchaseFailed);
}

void IapRewardsController::Dispose() {
    _iapManager.PurchaseStarted.RemoveAll(this);
    _iapManager.PurchaseCompleted.RemoveAll(this);
    _iapManager.PurchaseFailed.RemoveAll(this);
}

void IapRewardsController::SavePurchasesInProcess(bool autoSave) const {
    TryCall("IapRewardsController->SavePurchasesInProcess: [{0}]",
            [this] { Preferences::SetString(PURCHASES_IN_PROCESS, ToJson(_activePurchases).Dump()); });
    if (autoSave) Preferences::Save();
}

void IapRewardsController::LoadPurchasesInProcess() {
    TryCall("IapRewardsController->LoadPurchasesInProcess: [{0}]", [this] {
        FieldReader reader = FieldReader::Tolerant();
        // With nothing saved, "[]" parses to an empty list. TryCall keeps text that does not parse
        // from stopping Initialize.
        ReadValue(Json::Parse(Preferences::GetString(PURCHASES_IN_PROCESS, "[]")), _activePurchases, reader);
    });
}

void IapRewardsController::OnPurchaseStarted(const Product& product, const std::string& placement) {
    _activePurchases.push_back({product.definition.id, placement});
    // IAPManager raises PurchaseStarted before it calls the store, so the note is saved even if
    // the game is closed in the purchase window.
    SavePurchasesInProcess(true);
}

void IapRewardsController::OnPurchaseCompleted(const Product& product, const std::string& placement) {
    const std::string& id = product.definition.id;
    // A plain return counts as success for IAPManager, which then confirms the repeat to the store
    // without a second payout.
    if (!IsNewTransaction(product)) return;
    // A payout that cannot be paid throws, and the transaction is then neither noted nor confirmed to the store, so
    // that it comes again.
    ApplyPurchase(id, IsBoughtNow(product), PlacementOf(id, placement));
    // Only after ApplyPurchase has not thrown, and before FinishPurchase, whose save also covers
    // this note.
    NoteTransaction(product);
    FinishPurchase(id);
}

// During a restore only a consumable can count as bought, and only with a transaction id. Outside
// a restore an id is enough, and without one there must be a started purchase.
bool IapRewardsController::IsBoughtNow(const Product& product) const {
    const bool isRestoring = _iapManager.IsRestoring();
    if (isRestoring && product.definition.type != EProductType::Consumable) return false;
    // The note of a started purchase can be lost with a damaged save; the store's transaction proves the payment.
    return !product.transactionId.empty() || (FindPurchase(product.definition.id) && !isRestoring);
}

void IapRewardsController::OnPurchaseFailed(const Product& product, EPurchaseFailureReason reason,
                                            const std::string& placement) {
    const std::string& id = product.definition.id;
    // An order that awaits its payment is a duplicate too, but it has no receipt and earns nothing yet.
    const bool isOwned = reason == EPurchaseFailureReason::DuplicateTransaction && product.HasReceipt();
    // The store says that the player has it already, so it is applied with success false: its
    // items are given, its coins are not.
    if (isOwned && product.definition.type == EProductType::NonConsumable)
        ApplyPurchase(id, false, PlacementOf(id, placement));
    FinishPurchase(id);
}

// The pointer leads into _activePurchases and may dangle once an entry is added or erased.
// PlacementOf returns a copy, which outlives FinishPurchase.
const IapRewardsController::Purchase* IapRewardsController::FindPurchase(const std::string& productId) const {
    const auto found = std::ranges::find(_activePurchases, productId, &Purchase::_productId);
    return found == _activePurchases.end() ? nullptr : &*found;
}

std::string IapRewardsController::PlacementOf(const std::string& productId, const std::string& given) const {
    const Purchase* started = FindPurchase(productId);
    return given.empty() && started ? started->_placement : given;
}

void IapRewardsController::FinishPurchase(const std::string& productId) {
    // Removes one entry, the oldest of this product. The save follows even if there was none, as
    // the transaction note needs it too.
    const auto found = std::ranges::find(_activePurchases, productId, &Purchase::_productId);
    if (found != _activePurchases.end()) _activePurchases.erase(found);
    SavePurchasesInProcess(true);
}

void IapRewardsController::ApplyPurchase(const std::string& productId, bool success, const std::string& placement) {
    const ProductCatalogItem* item = _iapManager.TryGetProductCatalogItem(productId);
    if (!item) return Log::Warning("IapRewardsController->ApplyPurchase->Product '{}' not found!", productId);
    if (item->type == EProductType::NonConsumable && IsPurchaseApplied(productId)) {
        return Log::Warning("IapRewardsController->ApplyPurchase->Product '{}' was applied earlier!", productId);
    }

    Log::Warning("IapRewardsController->TryApplyRewardForProduct->Product '{}'", productId);
    // A handler that cannot pay the purchase throws before it pays anything, and then it is not counted as applied.
    try {
        Applied(productId, *item, success, placement);
    } catch (const std::exception&) {
        // Guarded keeps a throwing NotDelivered handler from replacing the first exception, which
        // must go on to IAPManager.
        Guarded([&] { NotDelivered(*item); });
        throw;
    }
    // Each real purchase counts, so a consumable bought three times reaches 3. One that was only
    // given back counts just the first time, from 0 to 1.
    if (success || !IsPurchaseApplied(productId)) MarkAsPurchaseApplied(productId, true);
}

void IAPRewardsControllerModuleInstaller::Install(Container& container) {
    container.Bind<IapRewardsController>().AsInterfacesAndSelf().Eager();
}

} // namespace services
