#pragma once

#include <map>

#include "foundation/currency/currency_controller.h"

namespace foundation {

class CurrenciesConfig;

/// Keeps one controller for each currency that has been asked for.
class CurrenciesController final : public Object {
public:
    Event<const std::string&, CurrencyController&> Created;

    explicit CurrenciesController(const CurrenciesConfig& config) : _config(config) {}

    /// Logs an error and gives none for a currency that does not exist and cannot be made.
    Ref<CurrencyController> GetCurrency(std::string_view type, bool canBeCreated = true);
    bool HasCurrency(std::string_view type) const { return _controllers.contains(type); }
    std::vector<std::string> Currencies() const;
    /// Rounded down; none before any controller exists.
    std::optional<std::map<std::string, int64_t>> GetCurrentBalance() const;

private:
    Ref<CurrencyController> CreateCurrency(std::string_view type);

    const CurrenciesConfig& _config;
    std::map<std::string, CurrencyController, std::less<>> _controllers;
};

/// Binds the CurrenciesController.
class CurrenciesComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    const CurrenciesConfig& Config() const { return *_config; }

private:
    Ref<CurrenciesConfig> _config;

    ENGINE_COMPONENT(CurrenciesComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace foundation
