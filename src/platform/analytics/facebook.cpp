/*
 * Keeps a local record of app-event calls in place of a live service. The switches and events pass
 * through the recording and reporting helpers of the AnalyticsStandIn base, and Instance hands
 * every caller the same global object.
 */
#include "platform/analytics/facebook.h"

#include "platform/stand_ins/stand_in.h"

namespace platform {

namespace {

class FacebookStandIn final : public AnalyticsStandIn, public IFacebook {
public:
    FacebookStandIn() : AnalyticsStandIn("Facebook", Settings().facebook) {}

    Routine Init(Callback<bool>) override {
        Record("Init");
        // The routine ends on either answer, and IsInitialized stays false until a good one has
        // come.
        _isInitialized = co_await Answer(Behaviour());
    }

    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { Record("ActivateApp"); }
    void SetAutoLogAppEventsEnabled(bool isEnabled) override { SetFlag("AutoLogAppEvents", isEnabled); }
    void SetAdvertiserIdCollectionEnabled(bool isEnabled) override { SetFlag("AdvertiserIdCollection", isEnabled); }
    void SetAdvertiserTrackingEnabled(bool isEnabled) override { SetFlag("AdvertiserTracking", isEnabled); }

    void LogAppEvent(const std::string& name, float valueToSum, EventParameters parameters) override {
        // The sum joins the other parameters under its own key; the by-value argument keeps the
        // caller's set unchanged.
        parameters.Set("value_to_sum", valueToSum);
        Report("LogAppEvent", name, parameters);
    }

private:
    void SetFlag(std::string_view flag, bool isEnabled) { Record("SetFlag", flag, {{"enabled", isEnabled}}); }

    bool _isInitialized = false;
};

} // namespace

IFacebook& IFacebook::Instance() { return Global<FacebookStandIn>(); }

} // namespace platform
