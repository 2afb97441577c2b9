/*
 * Links the two tutorial systems to analytics: the handler takes starts and finishes from one and
 * steps from the other, and each becomes a record of tutorial, step and action.
 */
#pragma once

#include "meta/tutorial/tutorial_id.h"
#include "services/analytics/analytics_event_data.h"

namespace meta {
class TutorialStepSystem;
class TutorialSystem;
} // namespace meta

namespace analytics {

/// What has happened in a tutorial.
struct TutorialAnalyticsEventData final : services::BaseAnalyticsEventData {
    // Step comes before action here, although GetData writes the action first; both are text, so a
    // swap would go unnoticed by the compiler.
    TutorialAnalyticsEventData(meta::ETutorialId id, std::string_view step, std::string_view action)
        : Id(id), Step(step), Action(action) {}
    void GetData(services::EventParameters& data) const override;

    // Stays an enum until GetData turns it into text.
    meta::ETutorialId Id;
    // A copy, so the view given to the constructor may end before the record does.
    std::string Step;
    std::string Action;
};

namespace TutorialAnalytics {
void TrackTutorialStep(meta::ETutorialId id, std::string_view step, std::string_view action);
}

/// Reports the start, the steps and the end of tutorials.
class TutorialAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    TutorialAnalyticsHandler(meta::TutorialSystem& tutorialSystem, meta::TutorialStepSystem& tutorialStepSystem)
        : _tutorialSystem(tutorialSystem), _tutorialStepSystem(tutorialStepSystem) {}

    void Initialize() override;
    void Dispose() override;

private:
    struct AnalyticsKeys {
        // This and the next two go out as the event's "action"; changing one changes what the
        // reports show.
        static constexpr std::string_view TUTORIAL_START = "tutorial_start";
        static constexpr std::string_view STEP_START = "step_start";
        static constexpr std::string_view TUTORIAL_FINISH = "tutorial_finish";
        /// A tutorial's start and finish name no step.
        static constexpr std::string_view START_STEP_ID = "";
        static constexpr std::string_view FINISH_STEP_ID = "";
    };

    meta::TutorialSystem& _tutorialSystem;
    meta::TutorialStepSystem& _tutorialStepSystem;
};

} // namespace analytics
