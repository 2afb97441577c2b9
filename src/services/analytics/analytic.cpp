/*
 * Passes each tracking call to the wrappers whose service bit is in the call's mask. The public
 * functions are static: each gives Route a small function, and Route finds the current Analytic
 * through Global and runs that function on the matching wrappers in list order. An Analytic must
 * therefore exist before the first call.
 */
#include "services/analytics/analytic.h"

#include "services/analytics/analytics_wrapper.h"

namespace services {

ENGINE_REGISTER(AnalyticsAssetInstaller)

Analytic::Analytic(std::vector<Ref<IAnalyticsWrapper>> wrappers) : _wrappers(std::move(wrappers)) {
    Global<Ref<Analytic>>() = this;
}

template <class Function>
void Analytic::Route(std::string_view operation, EAnalytic analytics, Function send) {
    const Analytic* instance = Global<Ref<Analytic>>();
    // With no instance the call is logged and the event is dropped; nothing is kept for later.
    if (!instance)
        return Log::Exception(std::logic_error(fmt::format("Analytic->{}: _instance doesn't exist", operation)));
    for (IAnalyticsWrapper* wrapper : instance->_wrappers) {
        // For MAIN_SERVICES, 4 | 8 = 12: a FIREBASE wrapper matches because 12 & 8 is 8, while a
        // DEV2DEV one is skipped because 12 & 32 is 0. A wrapper whose bit is NONE would match
        // every mask.
        if (wrapper && IsAnalyticInMask(analytics, wrapper->GetAnalytic())) send(*wrapper);
    }
}

void Analytic::TrackEvent(const std::string& eventName, EAnalytic analytics, const EventDataList& eventData) {
    Route("TrackEvent", analytics, [&](IAnalyticsWrapper& wrapper) {
        if (eventData.empty()) return wrapper.TrackEvent(eventName);
        wrapper.TrackEvent(eventName, eventData);
    });
}

void Analytic::TrackAdvRevenue(const AdRevenueAnalyticsEventData& eventData, EAnalytic analytics,
                               const EventDataList& advancedEventData) {
    Route("TrackAdvRevenue", analytics,
          [&](IAnalyticsWrapper& wrapper) { wrapper.TrackAdvRevenue(eventData, advancedEventData); });
}

void Analytic::TrackIapRevenue(const IapRevenueAnalyticsEventData& eventData, EAnalytic analytics) {
    Route("TrackIapRevenue", analytics, [&](IAnalyticsWrapper& wrapper) { wrapper.TrackIapRevenue(eventData); });
}

void Analytic::FlushBuffer(EAnalytic analytics) {
    Log::Info("Analytic->FlushBuffer");
    Route("FlushBuffer", analytics, [](IAnalyticsWrapper& wrapper) { wrapper.FlushBuffer(); });
}

void AnalyticsAssetInstaller::InstallBindings(Container& container) {
    container.Bind<Analytic>().AsInterfacesAndSelf().Eager();
    for (const auto& installer : _installers) installer->InstallBindings(container);
}

} // namespace services
