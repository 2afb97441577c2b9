/*
 * Turns the events of the two tutorial systems into "tutorial" analytics events. Initialize hangs
 * a lambda on each event, and all three lead to TrackTutorialStep, which builds a record and hands
 * it to the services. Dispose has to undo the same three subscriptions.
 */
#include "analytics/tutorial/tutorial_analytics.h"

#include "engine/core/format.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "services/analytics/analytic.h"

namespace analytics {

void TutorialAnalyticsEventData::GetData(services::EventParameters& data) const {
    // Built from the enum's own name, so renaming a value changes the reported id.
    data.Set("id", ToLower(EnumName(Id)));
    data.Set("action", Action);
    // An empty step leaves the parameter out of the event.
    data.SetUnlessEmpty("step", Step);
}

void TutorialAnalytics::TrackTutorialStep(meta::ETutorialId id, std::string_view step, std::string_view action) {
    const TutorialAnalyticsEventData tutorial(id, step, action);
    services::Analytic::TrackEvent("tutorial", services::Analytic::ALL_EVENT_SERVICES, {&tutorial});
}

void TutorialAnalyticsHandler::Initialize() {
    using TutorialAnalytics::TrackTutorialStep;
    // A lambda is needed because the event hands over a config, not the three values that are
    // reported.
    _tutorialSystem.TutorialStarted.Add(this, [](const meta::TutorialConfig& config) {
        TrackTutorialStep(config.Id(), AnalyticsKeys::START_STEP_ID, AnalyticsKeys::TUTORIAL_START);
    });
    _tutorialSystem.TutorialFinished.Add(this, [](const meta::TutorialConfig& config) {
        TrackTutorialStep(config.Id(), AnalyticsKeys::FINISH_STEP_ID, AnalyticsKeys::TUTORIAL_FINISH);
    });
    _tutorialStepSystem.StepStarted.Add(this, [](meta::ETutorialId id, const meta::TutorialStep& step) {
        TrackTutorialStep(id, step.Id(), AnalyticsKeys::STEP_START);
    });
}

void TutorialAnalyticsHandler::Dispose() {
    _tutorialSystem.TutorialStarted.RemoveAll(this);
    _tutorialSystem.TutorialFinished.RemoveAll(this);
    _tutorialStepSystem.StepStarted.RemoveAll(this);
}

} // namespace analytics
