/*
 * Declares a handler that listens to the currencies, including those created later, and passes the
 * current balance on after a change.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace analytics {

/// Reports all balances whenever one changes.
class CurrenciesAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit CurrenciesAnalyticsHandler(foundation::CurrenciesController& currencies)
        : _currenciesController(currencies) {}

    void Initialize() override;
    void Dispose() override;

private:
    void Watch(const std::string& type, foundation::CurrencyController& currency);
    // Sends nothing while the controller has no balance to give.
    void OnChanged() const;

    foundation::CurrenciesController& _currenciesController;
};

} // namespace analytics
