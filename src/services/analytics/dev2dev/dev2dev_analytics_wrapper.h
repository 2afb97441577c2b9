#pragma once

#include "services/analytics/analytics_wrapper.h"

namespace services {

class Dev2DevInitializer;

/// Reports to DevToDev. Flushes do not wait for the service to start.
class Dev2DevAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    explicit Dev2DevAnalyticsWrapper(Dev2DevInitializer& initializer);

    /// The service's plain event is one without parameters.
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void TrackEvent(const std::string& eventName, const EventDataList& eventData) override;
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) override;
    void TrackIapRevenue(const IapRevenueAnalyticsEventData& data) override;
    void FlushBuffer() override;

    ENGINE_CLASS(Dev2DevAnalyticsWrapper, (BaseAnalyticsWrapper))
};

/// Binds the Dev2DevAnalyticsWrapper.
class Dev2DevAnalyticsWrapperAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_ASSET(Dev2DevAnalyticsWrapperAssetInstaller, (BaseAnalyticsWrapperAssetInstaller), ())
};

} // namespace services
