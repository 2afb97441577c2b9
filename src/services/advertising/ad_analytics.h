/*
 * Declares the analytics event for ads and the functions that report it. The ad service calls the
 * availability, started and watched functions around each full-screen show, and binds the revenue
 * function straight to the adapter's revenue event, so its signature has to keep fitting that
 * event.
 */
#pragma once

#include "services/advertising/ad_adapter.h"
#include "services/analytics/analytics_event_data.h"

namespace services {

// The values are listed again in ENGINE_ENUM below, so a new action has to be added in both
// places.
enum class EAdAction { NONE, AVAILABLE, NOT_AVAILABLE, STARTED, WATCHED, CANCELED, CLICKED, DEBUG };
ENGINE_ENUM(EAdAction, NONE, AVAILABLE, NOT_AVAILABLE, STARTED, WATCHED, CANCELED, CLICKED, DEBUG)

/// What happened to an ad, and where.
struct AdAnalyticsEventData final : BaseAnalyticsEventData {
    AdAnalyticsEventData(EAdType adType, EAdAction action, std::string sdk, std::string placement, bool connection);
    void GetData(EventParameters& data) const override;

    // Held as text, although the constructor takes enum values.
    std::string adType;
    std::string placement;
    std::string action;
    bool connection;
    /// The adapter's name, which is not sent.
    std::string sdk;
};

namespace AdAnalytics {

void TrackAdAvailableAnalytic(const std::string& sdkName, EAdType type, EAdAction action, const std::string& placement);
void TrackAdStartedAnalytic(const std::string& sdkName, EAdType type, EAdAction action, const std::string& placement);
void TrackAdWatchedAnalytic(const std::string& sdkName, EAdType type, EAdAction action, const std::string& placement);
void TrackAdvRevenue(const AdRevenueData& data);

} // namespace AdAnalytics

} // namespace services
