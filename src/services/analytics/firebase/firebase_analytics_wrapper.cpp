/*
 * Sends game events, ad revenue and in-app purchases to Firebase. Each tracking method first
 * checks that the service has started, then builds the parameters and passes them to TryLogEvent,
 * the one place here that calls the service. The installer also binds FirebaseFibsTracker, which
 * uses the same TryLogEvent for its own events.
 */
#include "services/analytics/firebase/firebase_analytics_wrapper.h"

#include "platform/analytics/firebase.h"
#include "services/analytics/firebase/firebase_fibs_tracker.h"
#include "services/sdk/firebase_initializer.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(FirebaseAnalyticsAssetInstaller)

using platform::IFirebase;

// Does not check that Firebase has started, so callers must do so first, as the methods below and
// FirebaseFibsTracker do. The tracker also needs the result, to mark an event as sent only after
// success.
bool FirebaseAnalyticsWrapper::TryLogEvent(const std::string& eventName, const EventParameters& parameters) {
    return TryCall("FirebaseAnalyticsWrapper->TrackEvent: [{0}]",
                   [&] { IFirebase::Instance().LogEvent(eventName, parameters); });
}

FirebaseAnalyticsWrapper::FirebaseAnalyticsWrapper(FirebaseInitializer& initializer)
    : BaseAnalyticsWrapper(EAnalytic::FIREBASE, "FirebaseAnalyticsWrapper", initializer) {}

void FirebaseAnalyticsWrapper::TrackEvent(const std::string& eventName, const EventDataList& eventData) {
    if (!CheckStarted("FirebaseAnalyticsWrapper->TrackEvent->Firebase was not initialized")) return;
    EventParameters parameters;
    for (const auto& [key, value] : AnalyticsEventsExtensions::GetData(eventData)) {
        // Entries with an empty key are dropped. A bool is sent as its text, since Firebase
        // parameters hold text or numbers, while other values go through unchanged.
        if (!key.empty()) parameters.Set(key, std::holds_alternative<bool>(value) ? platform::TextOf(value) : value);
    }
    TryLogEvent(eventName, parameters);
}

void FirebaseAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) {
    if (!CheckStarted("FirebaseAnalyticsWrapper->TrackAdvRevenue->Firebase was not initialized")) return;
    // Shares its event name with in-app purchases, so the ad platform, source and format
    // parameters are what tell the two apart in reports.
    TryLogEvent(IFirebase::EVENT_PURCHASE, {{"adUnitIdentifier", data.adUnitIdentifier},
                                            {"networkName", data.networkName},
                                            {IFirebase::PARAMETER_VALUE, data.revenue.ToDouble()},
                                            {IFirebase::PARAMETER_CURRENCY, data.currency},
                                            {IFirebase::PARAMETER_LOCATION, data.location},
                                            {IFirebase::PARAMETER_AD_PLATFORM, data.mediator},
                                            {IFirebase::PARAMETER_AD_SOURCE, data.networkName},
                                            {IFirebase::PARAMETER_AD_FORMAT, data.adType}});
}

void FirebaseAnalyticsWrapper::TrackIapRevenue(const IapRevenueAnalyticsEventData& data) {
    if (!CheckStarted("FirebaseAnalyticsWrapper->TrackIapRevenue->Firebase was not initialized")) return;
    // The price goes as a double, since a float would turn 0.05 into about 0.0500000007. The
    // transaction id and the receipt are not sent.
    TryLogEvent(IFirebase::EVENT_PURCHASE, {{IFirebase::PARAMETER_VALUE, data.price.ToDouble()},
                                            {IFirebase::PARAMETER_CURRENCY, data.currency},
                                            {IFirebase::PARAMETER_ITEM_ID, data.id},
                                            {IFirebase::PARAMETER_ITEM_NAME, data.title},
                                            {IFirebase::PARAMETER_ITEM_CATEGORY, data.type}});
}

void FirebaseAnalyticsAssetInstaller::InstallBindings(Container& container) {
    container.Bind<FirebaseAnalyticsWrapper>().AsInterfaces().Eager();
    container.Bind<FirebaseFibsTracker>().AsInterfaces().Eager();
}

} // namespace services
