/*
 * Plays AppMetrica by recording its calls with their values as named parameters. Activate answers
 * from the key and the settings, the reports turn typed values into text where needed, and
 * Instance hands the object out as its interface.
 */
#include "platform/analytics/app_metrica.h"

#include "platform/stand_ins/stand_in.h"

namespace platform {

ENGINE_REGISTER(AppMetricaComponent)

namespace {

class AppMetricaStandIn final : public AnalyticsStandIn, public IAppMetrica {
public:
    AppMetricaStandIn() : AnalyticsStandIn("AppMetrica", Settings().appMetrica) {}

    bool Activate(const std::string& apiKey, bool isLogging) override {
        Record("Activate", {}, {{"logging", isLogging}});
        // An empty key fails even when the settings say that the start succeeds.
        return !apiKey.empty() && Behaviour().answer == EAnswer::Succeeds;
    }

    void ReportEvent(const std::string& name, const EventParameters& parameters) override {
        Report("ReportEvent", name, parameters);
    }

    void ReportAdRevenue(const AdRevenue& revenue) override {
        // The amount goes as Decimal's text and the ad type by its name, Rewarded rather than 2.
        Report("ReportAdRevenue", {},
               {{"amount", revenue.amount.ToString()},
                {"currency", revenue.currency},
                {"ad_type", std::string(EnumName(revenue.adType))},
                {"ad_network", revenue.adNetwork},
                {"ad_unit_id", revenue.adUnitId},
                {"placement_id", revenue.placementId},
                {"placement_name", revenue.placementName}});
    }

    void ReportRevenue(Decimal price, const std::string& currency, const Receipt& receipt) override {
        // The receipt's own text stays out of the report; data without a signature counts as
        // unsigned.
        const bool isSigned = !receipt.data.empty() && !receipt.signature.empty();
        Report("ReportRevenue", {}, {{"price", price.ToString()}, {"currency", currency}, {"is_signed", isSigned}});
    }

    void SendEventsBuffer() override { Report("SendEventsBuffer"); }
};

} // namespace

IAppMetrica& IAppMetrica::Instance() { return Global<AppMetricaStandIn>(); }

} // namespace platform
