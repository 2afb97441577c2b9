/*
 * Declares the wrapper that reports ad revenue and purchases to AppsFlyer, with the installer that
 * binds it. Plain events and flushes are not overridden, so they reach the base class, which only
 * logs a warning.
 */
#pragma once

#include "services/analytics/analytics_wrapper.h"

namespace services {

class AppsFlyerInitializer;

/// Reports revenue to AppsFlyer.
class AppsFlyerAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    // The base class keeps a reference to the initializer, which must outlive the wrapper.
    explicit AppsFlyerAnalyticsWrapper(AppsFlyerInitializer& initializer);

    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) override;
    void TrackIapRevenue(const IapRevenueAnalyticsEventData& data) override;

    ENGINE_CLASS(AppsFlyerAnalyticsWrapper, (BaseAnalyticsWrapper))
};

/// Binds the AppsFlyerAnalyticsWrapper.
class AppsFlyerAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_ASSET(AppsFlyerAnalyticsWrapperAssetInstaller, (BaseAnalyticsWrapperAssetInstaller), ())
};

} // namespace services
