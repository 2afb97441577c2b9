#pragma once

#include "platform/analytics/event_parameters.h"
#include "platform/stand_ins/stand_in_settings.h"

namespace platform {

/// Base of the local stand-ins for outside services. They answer later, on the main thread unless their settings say
/// otherwise, and journal every call.
class StandIn : public Object {
protected:
    explicit StandIn(std::string_view service) : _service(service) {}

    static const StandInSettings& Settings() { return StandInSettings::Get(); }
    /// Whether the request succeeds, after the delay; or no answer at all.
    static Task<bool> Answer(ServiceBehaviour behaviour);

    void Record(std::string_view call, std::string_view name = {}, const EventParameters& parameters = {}) const;
    std::string_view Service() const { return _service; }

private:
    std::string_view _service;
};

/// A stand-in for an analytics service, which takes reports also before it has started. The service counts what it
/// hears at once, so all of it leaves only once what the game changed before it is staged (PreferencesStore::
/// ReportAfterStaging), and a kill cannot take back what it counted.
class AnalyticsStandIn : public StandIn {
public:
    /// How the message of a report that throws begins.
    static constexpr std::string_view REFUSAL = "The service refused";

protected:
    AnalyticsStandIn(std::string_view service, const AnalyticsBehaviour& behaviour)
        : StandIn(service), _behaviour(behaviour) {}

    const AnalyticsBehaviour& Behaviour() const { return _behaviour; }
    /// Throws when the settings say so.
    void Report(std::string_view call, std::string_view name = {}, const EventParameters& parameters = {}) const;
    /// In place of StandIn's, so that the service hears everything in the order of the calls.
    void Record(std::string_view call, std::string_view name = {}, const EventParameters& parameters = {}) const;

private:
    const AnalyticsBehaviour& _behaviour;
};

} // namespace platform
