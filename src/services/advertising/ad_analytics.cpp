/*
 * Turns ad events and paid impressions into analytics calls. The three functions for available,
 * started and watched ads differ only in the event name they pass to one shared helper, which adds
 * the network state and picks the services. Revenue takes its own path: it is copied field by
 * field into an analytics record and sent to services chosen by ad format.
 */
#include "services/advertising/ad_analytics.h"

#include "analytics/levels/level_context.h"
#include "engine/core/format.h"
#include "platform/network/network.h"
#include "services/analytics/revenue_event_data.h"

namespace services {

// The parameters hide the members of the same name, so each initializer reads the argument: the
// enum REWARDED becomes the text "rewarded".
AdAnalyticsEventData::AdAnalyticsEventData(EAdType adType, EAdAction action, std::string sdk, std::string placement,
                                           bool connection)
    : adType(ToLower(EnumName(adType))),
      placement(std::move(placement)),
      action(ToLower(EnumName(action))),
      connection(connection),
      sdk(std::move(sdk)) {}

void AdAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("ad_type", adType);
    data.Set("placement", placement);
    data.Set("action", action);
    data.Set("connection", connection);
}

namespace AdAnalytics {
namespace {

void TrackAdAnalyticsEvent(const std::string& eventName, const std::string& sdkName, EAdType type, EAdAction action,
                           const std::string& placement) {
    // Reachability is read when the event is tracked, not when the ad was requested.
    const AdAnalyticsEventData ad(type, action, sdkName, placement, platform::INetwork::Instance().IsReachable());
    analytics::TrackWithLevelContext(eventName, Analytic::MAIN_SERVICES, ad);
    // DEV2DEV gets started and watched ads under one event name, so there the action parameter
    // tells them apart. Availability is left out.
    if (action != EAdAction::AVAILABLE) analytics::TrackWithLevelContext("ad_watch", EAnalytic::DEV2DEV, ad);
}

} // namespace

void TrackAdAvailableAnalytic(const std::string& sdkName, EAdType type, EAdAction action,
                              const std::string& placement) {
    TrackAdAnalyticsEvent("video_ads_available", sdkName, type, action, placement);
}

void TrackAdStartedAnalytic(const std::string& sdkName, EAdType type, EAdAction action, const std::string& placement) {
    TrackAdAnalyticsEvent("video_ads_started", sdkName, type, action, placement);
}

void TrackAdWatchedAnalytic(const std::string& sdkName, EAdType type, EAdAction action, const std::string& placement) {
    TrackAdAnalyticsEvent("video_ads_watch", sdkName, type, action, placement);
}

void TrackAdvRevenue(const AdRevenueData& data) {
    AdRevenueAnalyticsEventData revenue;
    revenue.mediator = data.mediator;
    revenue.adUnitIdentifier = data.adUnitIdentifier;
    revenue.networkName = data.networkName;
    revenue.networkPlacement = data.networkPlacement;
    // The enum name keeps its case here, unlike in the ad events above.
    revenue.adType = EnumName(data.adFormat);
    revenue.placement = data.placement;
    revenue.revenue = data.revenue;
    revenue.currency = data.currency;
    revenue.location = data.location;

    Analytic::TrackAdvRevenue(revenue, EAnalytic::APPSFLYER | EAnalytic::FIREBASE);
    // FACEBOOK receives only the two full-screen formats; revenue of another format, such as the
    // default NONE, stops at the two services above.
    if (data.adFormat == EAdType::INTERSTITIAL || data.adFormat == EAdType::REWARDED) {
        Analytic::TrackAdvRevenue(revenue, EAnalytic::FACEBOOK);
    }
}

} // namespace AdAnalytics

} // namespace services
