#pragma once

#include "services/analytics/analytics_wrapper.h"

namespace services {

class AppMetricaInitializer;

/// Reports to AppMetrica. Ad revenue and flushes do not wait for the service to start.
class AppMetricaAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    explicit AppMetricaAnalyticsWrapper(AppMetricaInitializer& initializer);

    /// The service's plain event is one without parameters.
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void TrackEvent(const std::string& eventName, const EventDataList& eventData) override;
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) override;
    void TrackIapRevenue(const IapRevenueAnalyticsEventData& data) override;
    void FlushBuffer() override;

    ENGINE_CLASS(AppMetricaAnalyticsWrapper, (BaseAnalyticsWrapper))
};

/// Binds the AppMetricaAnalyticsWrapper.
class AppMetricaAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_ASSET(AppMetricaAnalyticsWrapperAssetInstaller, (BaseAnalyticsWrapperAssetInstaller), ())
};

} // namespace services
