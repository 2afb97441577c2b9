/*
 * Plays AppsFlyer by recording its calls as named parameters. Start answers from the key and the
 * settings, while LogAdRevenue merges its own arguments into the caller's parameters before it
 * reports them.
 */
#include "platform/analytics/apps_flyer.h"

#include "platform/stand_ins/stand_in.h"

namespace platform {

ENGINE_REGISTER(AppsFlyerComponent)

namespace {

class AppsFlyerStandIn final : public AnalyticsStandIn, public IAppsFlyer {
public:
    AppsFlyerStandIn() : AnalyticsStandIn("AppsFlyer", Settings().appsFlyer) {}

    bool Start(const std::string& developerKey, bool isDebug) override {
        Record("Start", {}, {{"debug", isDebug}});
        // Both have to hold: a key that isn't empty, and settings that let the start succeed.
        return !developerKey.empty() && Behaviour().answer == EAnswer::Succeeds;
    }

    void StartAdRevenue(bool isDebug) override { Report("StartAdRevenue", {}, {{"debug", isDebug}}); }

    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork, double revenue,
                      const std::string& currency, EventParameters parameters) override {
        // These replace values given under the same keys: a currency of EUR in the parameters
        // gives way to a USD argument. The parameters came by value, so the caller's own copy
        // stays as it was.
        parameters.Set("mediation_network", mediationNetwork);
        parameters.Set("revenue", revenue);
        parameters.Set("currency", currency);
        Report("LogAdRevenue", monetizationNetwork, parameters);
    }

    void SetCurrencyCode(const std::string& currency) override { Report("SetCurrencyCode", currency); }
    void SendEvent(const std::string& name, const EventParameters& values) override {
        Report("SendEvent", name, values);
    }
};

} // namespace

IAppsFlyer& IAppsFlyer::Instance() { return Global<AppsFlyerStandIn>(); }

} // namespace platform
