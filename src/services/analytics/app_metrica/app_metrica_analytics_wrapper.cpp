/*
 * Translates the game's events, ad revenue and purchases into AppMetrica calls. Each method makes
 * its call inside TryCall with its own log message. Event and purchase tracking first ask
 * CheckStarted and drop the record, with a warning, while the service has not started. The helpers
 * at the top supply the ad type and the purchase receipt.
 */
#include "services/analytics/app_metrica/app_metrica_analytics_wrapper.h"

#include "services/sdk/app_metrica_initializer.h"
#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(AppMetricaAnalyticsWrapperAssetInstaller)

using platform::IAppMetrica;

namespace {

IAppMetrica::EAdType AdTypeOf(std::string_view name) {
    // Only the first letter counts, in either case: "REWARDED" gives "r" and so Rewarded. An empty
    // name gives an empty initial, since substr(0, 1) accepts it, and ends as None.
    const std::string initial = ToLower(name.substr(0, 1));
    if (initial == "i") return IAppMetrica::EAdType::Interstitial;
    if (initial == "r") return IAppMetrica::EAdType::Rewarded;
    if (initial == "b") return IAppMetrica::EAdType::Banner;
    return IAppMetrica::EAdType::None;
}

/// The parser's own message is not passed on, since it would quote the receipt.
std::string MemberOf(const std::string& text, std::string_view key) {
    // Text that does not parse and an object without the key both leave member null, so one throw
    // covers both.
    const std::optional<Json> json = Json::TryParse(text);
    const Json* member = json ? json->Find(key) : nullptr;
    if (!member) throw std::runtime_error(fmt::format("The receipt has no \"{}\"", key));
    return member->AsString();
}

IAppMetrica::Receipt ReadReceipt(const std::string& text) {
    IAppMetrica::Receipt receipt;
    // A purchase without receipt text is allowed and yields an empty receipt, with no parse
    // attempt.
    if (text.empty()) return receipt;
    TryCall("AppMetricaAnalyticsWrapper->TrackIapRevenue->Create YandexAppMetricaReceipt: {0}", [&] {
        // The receipt is JSON within JSON: Payload holds text that is parsed again. From
        // {"Payload": "{\"json\": \"A\", \"signature\": \"B\"}"} the result is {A, B}.
        const std::string payload = MemberOf(text, "Payload");
        // Both members are read before the assignment, so a throw from either leaves the receipt
        // empty rather than half filled.
        receipt = {MemberOf(payload, "json"), MemberOf(payload, "signature")};
    });
    return receipt;
}

} // namespace

AppMetricaAnalyticsWrapper::AppMetricaAnalyticsWrapper(AppMetricaInitializer& initializer)
    : BaseAnalyticsWrapper(EAnalytic::APPMETRICA, "AppMetricaAnalyticsWrapper", initializer) {}

void AppMetricaAnalyticsWrapper::TrackEvent(const std::string& eventName, const EventDataList& eventData) {
    if (!CheckStarted("AppMetricaAnalyticsWrapper->TrackEvent->AppMetrica was not initialized")) return;
    // Collecting the data inside the call gives an exception from a record the same handling as
    // one from the service.
    TryCall("AppMetricaAnalyticsWrapper->TrackEvent: [{0}]",
            [&] { IAppMetrica::Instance().ReportEvent(eventName, AnalyticsEventsExtensions::GetData(eventData)); });
}

void AppMetricaAnalyticsWrapper::TrackAdvRevenue(const AdRevenueAnalyticsEventData& data, const EventDataList&) {
    const IAppMetrica::AdRevenue revenue{.amount = data.revenue,
                                         .currency = data.currency,
                                         .adType = AdTypeOf(data.adType),
                                         .adNetwork = data.networkName,
                                         .adUnitId = data.adUnitIdentifier,
                                         .placementId = data.networkPlacement,
                                         .placementName = data.placement};
    TryCall("AppMetricaAnalyticsWrapper->TrackAdvRevenue: {0}",
            [&] { IAppMetrica::Instance().ReportAdRevenue(revenue); });
}

void AppMetricaAnalyticsWrapper::TrackIapRevenue(const IapRevenueAnalyticsEventData& data) {
    if (!CheckStarted("AppMetricaAnalyticsWrapper->TrackIapRevenue->AppMetrica was not initialized")) return;
    TryCall("AppMetricaAnalyticsWrapper->TrackIapRevenue: {0}",
            [&] { IAppMetrica::Instance().ReportRevenue(data.price, data.currency, ReadReceipt(data.receipt)); });
}

void AppMetricaAnalyticsWrapper::FlushBuffer() {
    TryCall("AppMetricaAnalyticsWrapper->FlushBuffer: [{0}]", [] { IAppMetrica::Instance().SendEventsBuffer(); });
}

void AppMetricaAnalyticsWrapperAssetInstaller::InstallBindings(Container& container) {
    container.Bind<AppMetricaAnalyticsWrapper>().AsInterfaces().Eager();
}

} // namespace services
