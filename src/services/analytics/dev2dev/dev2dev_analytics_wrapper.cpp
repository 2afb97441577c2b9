/*
 * Sends events, ad impressions and purchases to DevToDev. Each method hands Dev2DevLogs::Call a
 * function that receives the service, along with the owner and operation names for the log. Plain
 * events that arrive before the start are dropped with a warning, while ad revenue and purchases
 * are dropped silently.
 */
#include "services/analytics/dev2dev/dev2dev_analytics_wrapper.h"

#include "services/analytics/dev2dev/dev2dev_logs.h"
#include "services/sdk/dev2dev_initializer.h"

namespace services {

ENGINE_REGISTER(Dev2DevAnalyticsWrapperAssetInstaller)

using platform::IDevToDev;

namespace {

// The base class stores this as a view, so the text has to live as long as the wrapper; a string
// literal does.
constexpr std::string_view OWNER = "Dev2DevAnalyticsWrapper";

EventParameters WithoutEmptyTexts(const EventParameters& data) {
    EventParameters parameters;
    for (const auto& [key, value] : data) {
        // The text form only decides whether to keep the entry; the value itself is passed on.
        // From level = 3 and skin = "", only level is sent.
        if (!platform::TextOf(value).empty()) parameters.Set(key, value);
    }
    return parameters;
}

} // namespace

Dev2DevAnalyticsWrapper::Dev2DevAnalyticsWrapper(Dev2DevInitializer& initializer)
    : BaseAnalyticsWrapper(EAnalytic::DEV2DEV, OWNER, initializer) {}

void Dev2DevAnalyticsWrapper::TrackEvent(const std::string& eventName, const EventDataList& eventData) {
    if (!CheckStarted("Dev2DevAnalyticsWrapper->TrackEvent->Dev2Dev was not initialized")) return;
    Dev2DevLogs::Call(OWNER, "TrackEvent", [&](IDevToDev& service) {
        service.CustomEvent(eventName, WithoutEmptyTexts(AnalyticsEventsExtensions::GetData(eventData)));
    });
}

void Dev2DevAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) {
    if (!IsStarted()) return;
    // The operation is named after the service's ad impression call, not after this method, which
    // matters when searching the log.
    Dev2DevLogs::Call(OWNER, "TrackAdImpression", [&](IDevToDev& service) {
        service.AdImpression(data.mediator, data.revenue.ToDouble(), data.placement, data.adUnitIdentifier);
    });
}

void Dev2DevAnalyticsWrapper::TrackIapRevenue(const IapRevenueAnalyticsEventData& data) {
    if (!IsStarted()) return;
    Dev2DevLogs::Call(OWNER, "TrackIapRevenue", [&](IDevToDev& service) {
        service.RealCurrencyPayment(data.transactionId, data.price.ToDouble(), data.id, data.currency);
    });
}

void Dev2DevAnalyticsWrapper::FlushBuffer() {
    Dev2DevLogs::Call(OWNER, "FlushBuffer", [](IDevToDev& service) { service.SendBufferedEvents(); });
}

void Dev2DevAnalyticsWrapperAssetInstaller::InstallBindings(Container& container) {
    container.Bind<Dev2DevAnalyticsWrapper>().AsInterfaces().Eager();
}

} // namespace services
