#pragma once

#include "platform/analytics/dev_to_dev.h"

/// DevToDev's currency calls, made whether or not the service has started. Its errors are logged and swallowed.
namespace services::Dev2DevCurrenciesAnalyticsWrapper {

void TrackCurrencyAccrual(const std::string& currencyName, int currencyAmount, const std::string& source,
                          platform::IDevToDev::EAccrualType accrualType);
void TrackVirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                 int purchasePrice, const std::string& purchaseCurrency);
void TrackCurrentBalance(const platform::Balance& balance);

} // namespace services::Dev2DevCurrenciesAnalyticsWrapper
