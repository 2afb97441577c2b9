#include "platform/stand_ins/stand_in.h"

#include "engine/system/preferences_store.h"
#include "platform/stand_ins/service_journal.h"

namespace platform {

Task<bool> StandIn::Answer(ServiceBehaviour behaviour) {
    co_await RealSeconds(behaviour.delay);
    // Never keeps the caller waiting for good. The behaviour is the coroutine's own copy, so a
    // later change of the settings does not end the wait.
    co_await WaitUntil([&behaviour] { return behaviour.answer != EAnswer::Never; });
    co_return behaviour.answer == EAnswer::Succeeds;
}

void StandIn::Record(std::string_view call, std::string_view name, const EventParameters& parameters) const {
    ServiceJournal::Record(_service, call, name, parameters);
}

void AnalyticsStandIn::Report(std::string_view call, std::string_view name, const EventParameters& parameters) const {
    // Thrown before the entry is made, so a refused report is not in the journal.
    if (_behaviour.throws) throw std::runtime_error(fmt::format("{} {}", REFUSAL, call));
    Record(call, name, parameters);
}

void AnalyticsStandIn::Record(std::string_view call, std::string_view name, const EventParameters& parameters) const {
    if (!PreferencesStore::MustReportsWait()) return StandIn::Record(call, name, parameters);
    // The closure owns copies of the texts, because the caller's views may be gone when it runs.
    PreferencesStore::ReportAfterStaging([service = std::string(Service()), call = std::string(call),
                                          name = std::string(name),
                                          parameters] { ServiceJournal::Record(service, call, name, parameters); });
}

} // namespace platform
