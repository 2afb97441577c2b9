#pragma once

#include "services/analytics/analytics_event_data.h"

namespace services {

class IAnalyticsWrapper;
struct AdRevenueAnalyticsEventData;
struct IapRevenueAnalyticsEventData;

enum class EAnalytic {
    NONE = 0,
    APPSFLYER = 1,
    FACEBOOK = 2,
    APPMETRICA = 4,
    FIREBASE = 8,
    GAMEANALYTICS = 16,
    DEV2DEV = 32
};
ENGINE_ENUM(EAnalytic, NONE, APPSFLYER, FACEBOOK, APPMETRICA, FIREBASE, GAMEANALYTICS, DEV2DEV)
ENGINE_FLAGS(EAnalytic)

/// Hands each event to the services that its mask names. It neither queues nor filters.
class Analytic final : public Object {
public:
    /// Where the game's own events go.
    static constexpr EAnalytic MAIN_SERVICES = EAnalytic::APPMETRICA | EAnalytic::FIREBASE;
    static constexpr EAnalytic ALL_EVENT_SERVICES = MAIN_SERVICES | EAnalytic::DEV2DEV;

    static void TrackEvent(const std::string& eventName, EAnalytic analytics, const EventDataList& eventData = {});
    static void TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData, EAnalytic analytics,
                                const EventDataList& advancedEventData = {});
    static void TrackIapRevenue(const IapRevenueAnalyticsEventData& eventData, EAnalytic analytics);
    static void FlushBuffer(EAnalytic analytics);
    static bool IsAnalyticInMask(EAnalytic analytics, EAnalytic analytic) { return (analytics & analytic) == analytic; }

    /// Becomes the one that the static functions use, for as long as it exists.
    explicit Analytic(std::vector<Ref<IAnalyticsWrapper>> wrappers);

private:
    template <class Function>
    static void Route(std::string_view operation, EAnalytic analytics, Function send);

    std::vector<Ref<IAnalyticsWrapper>> _wrappers;
};

/// Binds one service's wrapper and its companions.
class BaseAnalyticsWrapperAssetInstaller : public AssetInstaller {
    ENGINE_ASSET(BaseAnalyticsWrapperAssetInstaller, (AssetInstaller), ())
};

/// Binds Analytic and its wrappers, which receive each event in the order of the list.
class AnalyticsAssetInstaller final : public AssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::vector<Ref<BaseAnalyticsWrapperAssetInstaller>> _installers;

    ENGINE_ASSET(AnalyticsAssetInstaller, (AssetInstaller), (_installers))
};

} // namespace services
