#pragma once

#include "services/analytics/analytics_wrapper.h"

namespace services {

class FirebaseInitializer;

/// Reports to Firebase, which gets both kinds of revenue as purchases.
class FirebaseAnalyticsWrapper final : public BaseAnalyticsWrapper {
public:
    /// False when the service threw, which is logged.
    static bool TryLogEvent(const std::string& eventName, const EventParameters& parameters);

    explicit FirebaseAnalyticsWrapper(FirebaseInitializer& initializer);

    /// The service's plain event is one without parameters.
    void TrackEvent(const std::string& eventName) override { TrackEvent(eventName, {}); }
    void TrackEvent(const std::string& eventName, const EventDataList& eventData) override;
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) override;
    void TrackIapRevenue(const IapRevenueAnalyticsEventData& data) override;

    ENGINE_CLASS(FirebaseAnalyticsWrapper, (BaseAnalyticsWrapper))
};

/// Binds the FirebaseAnalyticsWrapper and the once-only events.
class FirebaseAnalyticsAssetInstaller final : public BaseAnalyticsWrapperAssetInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_ASSET(FirebaseAnalyticsAssetInstaller, (BaseAnalyticsWrapperAssetInstaller), ())
};

} // namespace services
