/*
 * Sends ad revenue and purchases to AppsFlyer once it has started. Each method checks the start
 * first, then copies the record's fields under the parameter names given to the service, and makes
 * its calls inside TryCall. Before the start, the record is dropped with a warning.
 */
#include "services/analytics/apps_flyer/apps_flyer_analytics_wrapper.h"

#include "services/sdk/apps_flyer_initializer.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(AppsFlyerAnalyticsWrapperAssetInstaller)

using platform::IAppsFlyer;

AppsFlyerAnalyticsWrapper::AppsFlyerAnalyticsWrapper(AppsFlyerInitializer& initializer)
    : BaseAnalyticsWrapper(EAnalytic::APPSFLYER, "AppsFlyerAnalyticsWrapper", initializer) {}

void AppsFlyerAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) {
    if (!CheckStarted("AppsflyerAnalyticsWrapper->TrackAdvRevenue->Appsflyer was not initialized")) return;
    const EventParameters parameters{{"country", data.location},
                                     {"ad_unit", data.adUnitIdentifier},
                                     {"ad_type", data.adType},
                                     {"placement", data.placement}};
    TryCall("AppsflyerAnalyticsWrapper->TrackAdvRevenue: [{0}]", [&] {
        // The second argument is a fixed text, whatever data.mediator holds, and the amount is
        // converted to a double.
        IAppsFlyer::Instance().LogAdRevenue(data.networkName, "ApplovinMax", data.revenue.ToDouble(), data.currency,
                                            parameters);
    });
}

void AppsFlyerAnalyticsWrapper::TrackIapRevenue(const IapRevenueAnalyticsEventData& data) {
    if (!CheckStarted("AppsflyerAnalyticsWrapper->TrackIapRevenue->Appsflyer was not initialized")) return;
    // The price goes as text and the quantity is fixed at 1, so each call reports one purchased
    // item.
    const EventParameters values{{"af_currency", data.currency},
                                 {"af_revenue", data.price.ToString()},
                                 {"af_quantity", "1"},
                                 {"af_content_type", data.type},
                                 {"af_content_id", data.id}};
    TryCall("AppsflyerAnalyticsWrapper->TrackIapRevenue: [{0}]", [&] {
        // The currency code is set on the shared instance, so it comes before the event it applies
        // to, and nothing here resets it afterwards.
        IAppsFlyer::Instance().SetCurrencyCode(data.currency);
        IAppsFlyer::Instance().SendEvent("af_purchase", values);
    });
}

void AppsFlyerAnalyticsWrapperAssetInstaller::InstallBindings(Container& container) {
    container.Bind<AppsFlyerAnalyticsWrapper>().AsInterfaces().Eager();
}

} // namespace services
