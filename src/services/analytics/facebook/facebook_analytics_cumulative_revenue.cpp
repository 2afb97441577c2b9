/*
 * Adds up ad revenue in the preferences and logs the sum to Facebook as one purchase once enough
 * revenues have come in. FacebookAnalyticsRemoteConfig feeds the needed number into a shared
 * Threshold, at its start and at each update of the remote values.
 */
#include "services/analytics/facebook/facebook_analytics_cumulative_revenue.h"

#include "engine/system/preferences.h"
#include "platform/analytics/facebook.h"
#include "services/remote_configs/remote_configs_extensions.h"
#include "services/sdk/sdk_call.h"

namespace services {

namespace FacebookAnalyticsCumulativeRevenue {
namespace {

// Both keys name saved values; renaming one would lose what has been gathered under it so far.
constexpr std::string_view REVENUE_KEY = "facebook_ads_cumulative_revenue";
constexpr std::string_view AMOUNT_KEY = "facebook_ads_cumulative_amount";

struct Threshold {
    // Holds until SetAdsCumulativeAmount is first called.
    int amount = 30;
};

bool TryReport(float sum, int count, const std::string& currency) {
    const EventParameters parameters{
        {"fb_currency", currency}, {"fb_num_items", count}, {"fb_content_type", "ad_revenue"}};
    return TryCall("FacebookAnalyticsCumulativeRevenue->TrySendCumulativeAdRevenue: [{0}]",
                   [&] { platform::IFacebook::Instance().LogAppEvent("fb_mobile_purchase", sum, parameters); });
}

} // namespace

// With 0 or 1, the first revenue already reaches the threshold, so each one is reported by itself.
void SetAdsCumulativeAmount(int amount) { Global<Threshold>().amount = amount; }

void TrySendCumulativeAdRevenue(const AdRevenueAnalyticsEventData& data) {
    const float sum = Preferences::GetFloat(REVENUE_KEY) + data.revenue.ToFloat();
    const int count = Preferences::GetCount(AMOUNT_KEY) + 1;
    // At a threshold of 30, the 30th revenue sends the sum. If that fails, sum and count are kept,
    // and the 31st tries again with both grown.
    const bool isReported = count >= Global<Threshold>().amount && TryReport(sum, count, data.currency);
    Preferences::SetFloat(REVENUE_KEY, isReported ? 0 : sum);
    Preferences::SetInt(AMOUNT_KEY, isReported ? 0 : count);
    Preferences::Save();
}

} // namespace FacebookAnalyticsCumulativeRevenue

void FacebookAnalyticsRemoteConfig::Initialize() {
    _manager->Updated.Add(this, &FacebookAnalyticsRemoteConfig::ChangeValueToCurrent);
    ChangeValueToCurrent();
}

int FacebookAnalyticsRemoteConfig::FacebookEventAdsCumulativeAmount() const {
    return RemoteConfigsExtensions::GetInt(*_manager, "analytic_facebook_event_ads_cumulative_amount", 0);
}

void FacebookAnalyticsRemoteConfig::ChangeValueToCurrent() {
    FacebookAnalyticsCumulativeRevenue::SetAdsCumulativeAmount(FacebookEventAdsCumulativeAmount());
}

} // namespace services
