/*
 * Makes currency controllers on demand and keeps them by type. GetCurrency looks in the map first,
 * then lets CreateCurrency build one from its config, and raises Created for it. The name list and
 * the balance cover just the currencies requested so far.
 */
#include "foundation/currency/currencies_controller.h"

#include "foundation/currency/currencies_config.h"

namespace foundation {

ENGINE_REGISTER(CurrenciesComponentInstaller)

namespace {

/// A stored balance may be beyond any integer.
int64_t WholeAmount(float amount) { return amount < 0x1p63f ? static_cast<int64_t>(amount) : INT64_MAX; }

} // namespace

Ref<CurrencyController> CurrenciesController::GetCurrency(std::string_view type, bool canBeCreated) {
    if (const auto found = _controllers.find(type); found != _controllers.end()) return found->second;
    // With canBeCreated false, a configured currency that nobody has requested yet also ends in
    // the error below.
    const Ref<CurrencyController> created = canBeCreated ? CreateCurrency(type) : nullptr;
    if (created) {
        // The controller is already in the map here, so a handler that asks for the same currency
        // gets this one.
        Created(created->Type(), *created);
    } else {
        Log::Error("CurrenciesController->GetCurrency->Currency with id ['{}'] is not exist", type);
    }
    return created;
}

std::vector<std::string> CurrenciesController::Currencies() const {
    std::vector<std::string> types;
    for (const auto& [type, controller] : _controllers) types.push_back(type);
    return types;
}

std::optional<std::map<std::string, int64_t>> CurrenciesController::GetCurrentBalance() const {
    if (_controllers.empty()) return std::nullopt;
    std::map<std::string, int64_t> balance;
    for (const auto& [type, controller] : _controllers) balance[type] = WholeAmount(controller.Amount());
    return balance;
}

Ref<CurrencyController> CurrenciesController::CreateCurrency(std::string_view type) {
    const Ref<CurrencyConfig> config = _config.GetCurrency(type);
    if (!config) return {};
    // Built in place, where its constructor loads the balance. Map nodes do not move, so
    // references stay valid as more are added.
    return _controllers.try_emplace(config->Type(), *config).first->second;
}

void CurrenciesComponentInstaller::InstallBindings(Container& container) {
    container.Bind<CurrenciesController>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace foundation
