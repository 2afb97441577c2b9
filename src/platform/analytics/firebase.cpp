/*
 * Answers the analytics interface locally: settings calls are recorded with their arguments, and
 * events go through the base's Report. The one call that waits is the dependency check, whose
 * result comes from the configured behaviour.
 */
#include "platform/analytics/firebase.h"

#include "platform/stand_ins/stand_in.h"

namespace platform {

namespace {

class FirebaseStandIn final : public AnalyticsStandIn, public IFirebase {
public:
    FirebaseStandIn() : AnalyticsStandIn("Firebase", Settings().firebase) {}

    Task<EDependencyStatus> CheckAndFixDependencies() override {
        Record("CheckAndFixDependencies");
        const bool isAvailable = co_await Answer(Behaviour());
        // The plain yes or no of the answer becomes the enum that callers branch on, so a failed
        // check is a value to test.
        co_return isAvailable ? EDependencyStatus::Available : EDependencyStatus::Unavailable;
    }

    void SetAnalyticsCollectionEnabled(bool isEnabled) override {
        Record("SetAnalyticsCollectionEnabled", {}, {{"enabled", isEnabled}});
    }

    void SetSessionTimeout(TimeSpan timeout) override {
        Record("SetSessionTimeout", {}, {{"seconds", timeout.TotalSeconds()}});
    }

    void SetUserProperty(const std::string& key, const std::string& value) override {
        Record("SetUserProperty", key, {{"value", value}});
    }

    void LogEvent(const std::string& name, const EventParameters& parameters) override {
        // Parameters pass through unaltered; nothing here converts a boolean.
        Report("LogEvent", name, parameters);
    }
};

} // namespace

IFirebase& IFirebase::Instance() { return Global<FirebaseStandIn>(); }

} // namespace platform
