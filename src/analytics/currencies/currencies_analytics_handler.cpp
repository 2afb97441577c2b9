#include "analytics/currencies/currencies_analytics_handler.h"

#include "analytics/currencies/currencies_analytics.h"
#include "foundation/currency/currencies_controller.h"

namespace analytics {

void CurrenciesAnalyticsHandler::Initialize() {
    _currenciesController.Created.Add(this, &CurrenciesAnalyticsHandler::Watch);
    for (const std::string& type : _currenciesController.Currencies()) {
        Watch(type, *_currenciesController.GetCurrency(type, false));
    }
}

void CurrenciesAnalyticsHandler::Dispose() {
    _currenciesController.Created.RemoveAll(this);
    // The currencies outlive the scene whose container holds this handler, which is freed with it: a change after
    // that must not reach it.
    for (const std::string& type : _currenciesController.Currencies()) {
        _currenciesController.GetCurrency(type, false)->Changed.RemoveAll(this);
    }
}

void CurrenciesAnalyticsHandler::Watch(const std::string&, foundation::CurrencyController& currency) {
    currency.Changed.Add(this, &CurrenciesAnalyticsHandler::OnChanged);
}

void CurrenciesAnalyticsHandler::OnChanged() const {
    if (const auto balance = _currenciesController.GetCurrentBalance())
        CurrenciesAnalytics::TrackCurrentBalance(*balance);
}

} // namespace analytics
