/*
 * Forwards currency accruals, payments and balances to the DevToDev service, each through
 * Dev2DevLogs::Call, which fetches the service and logs what it throws.
 */
#include "services/analytics/dev2dev/dev2dev_currencies_analytics_wrapper.h"

#include "services/analytics/dev2dev/dev2dev_logs.h"

namespace services::Dev2DevCurrenciesAnalyticsWrapper {

using platform::IDevToDev;

namespace {

// Begins the log label, as in "Dev2DevCurrenciesAnalyticsWrapper->TrackCurrentBalance:", so it has
// to follow a rename of the namespace by hand.
constexpr std::string_view OWNER = "Dev2DevCurrenciesAnalyticsWrapper";

} // namespace

void TrackCurrencyAccrual(const std::string& currencyName, int currencyAmount, const std::string& source,
                          IDevToDev::EAccrualType accrualType) {
    // The lambda holds the arguments by reference, so it must run before this function returns and
    // must not be kept for later.
    Dev2DevLogs::Call(OWNER, "TrackCurrencyAccrual", [&](IDevToDev& service) {
        service.CurrencyAccrual(currencyName, currencyAmount, source, accrualType);
    });
}

void TrackVirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                 int purchasePrice, const std::string& purchaseCurrency) {
    Dev2DevLogs::Call(OWNER, "TrackVirtualCurrencyPayment", [&](IDevToDev& service) {
        service.VirtualCurrencyPayment(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
    });
}

void TrackCurrentBalance(const platform::Balance& balance) {
    Dev2DevLogs::Call(OWNER, "TrackCurrentBalance", [&](IDevToDev& service) { service.CurrentBalance(balance); });
}

} // namespace services::Dev2DevCurrenciesAnalyticsWrapper
