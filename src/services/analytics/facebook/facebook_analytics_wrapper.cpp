/*
 * Logs an ad revenue to Facebook as an "ad_revenue_max" event and then hands the same record to
 * the cumulative report, which sends its own purchase event later. The installer binds the wrapper
 * together with the remote config that sets how many revenues make up that report.
 */
#include "services/analytics/facebook/facebook_analytics_wrapper.h"

#include "platform/analytics/facebook.h"
#include "services/analytics/facebook/facebook_analytics_cumulative_revenue.h"
#include "services/sdk/facebook_initializer.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(FacebookAnalyticsWrapperAssetInstaller)

FacebookAnalyticsWrapper::FacebookAnalyticsWrapper(FacebookInitializer& initializer)
    : BaseAnalyticsWrapper(EAnalytic::FACEBOOK, "FacebookAnalyticsWrapper", initializer) {}

void FacebookAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) {
    // Leaving here also skips the cumulative sum, so revenue that comes before Facebook has
    // started is not counted there.
    if (!CheckStarted("FacebookAnalyticsWrapper->ReportIapRevenue->Facebook was not initialized")) return;
    const EventParameters parameters{{"adUnitIdentifier", data.adUnitIdentifier},
                                     {"networkName", data.networkName},
                                     {"location", data.location},
                                     {"placement", data.placement},
                                     {"fb_currency", data.currency},
                                     {"fb_content_id", data.networkName},
                                     {"fb_content_type", data.adType},
                                     {"fb_num_items", 1}};
    TryCall("FacebookAnalyticsWrapper->TrackAdvRevenue: [{0}]",
            [&] { platform::IFacebook::Instance().LogAppEvent("ad_revenue_max", data.revenue.ToFloat(), parameters); });
    // Runs even when the event above failed, because the result of TryCall is not used: a failed
    // single event does not keep the revenue out of the sum.
    FacebookAnalyticsCumulativeRevenue::TrySendCumulativeAdRevenue(data);
}

void FacebookAnalyticsWrapperAssetInstaller::InstallBindings(Container& container) {
    container.Bind<FacebookAnalyticsWrapper>().AsInterfaces().Eager();
    container.Bind<FacebookAnalyticsRemoteConfig>().AsInterfaces().Eager();
}

} // namespace services
