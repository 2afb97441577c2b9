/*
 * Plugs Facebook into the shared analytics wrappers, with a class that overrides the ad revenue
 * call and an installer that binds it.
 */
#pragma once

#include "services/analytics/analytics_wrapper.h"

namespace services {

class FacebookInitializer;

/// Reports ad revenue to Facebook.
class FacebookAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    explicit FacebookAnalyticsWrapper(FacebookInitializer& initializer);

    // The event list has no name because the Facebook event is built from the ad revenue record
    // alone.
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) override;

    ENGINE_CLASS(FacebookAnalyticsWrapper, (BaseAnalyticsWrapper))
};

/// Binds the FacebookAnalyticsWrapper and its remote threshold.
class FacebookAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_ASSET(FacebookAnalyticsWrapperAssetInstaller, (BaseAnalyticsWrapperAssetInstaller), ())
};

} // namespace services
