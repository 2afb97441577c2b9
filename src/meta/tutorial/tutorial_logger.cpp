/*
 * Subscribes to the events of TutorialSystem and TutorialStepSystem and turns each into an event
 * name with id arguments for Log. Initialize and Dispose have to cover the same five events.
 */
#include "meta/tutorial/tutorial_logger.h"

#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"

namespace meta {

void TutorialLogger::Initialize() {
    // Builds a handler for one event name. The name is captured as a view, which is sound because
    // the callers pass string literals; a temporary string would dangle by the time the event
    // fires.
    const auto logTutorial = [](std::string_view name) {
        return [name](const TutorialConfig& config) { Log(name, {{"id", EnumName(config.Id())}}); };
    };
    const auto logStep = [](std::string_view name) {
        return [name](ETutorialId id, const TutorialStep& step) {
            Log(name, {{"tutorial_id", EnumName(id)}, {"id", step.Id()}});
        };
    };
    _tutorialSystem.TutorialStarted.Add(this, logTutorial("Tutorial started"));
    _tutorialSystem.TutorialFinished.Add(this, logTutorial("Tutorial finished"));
    _tutorialSystem.TutorialStartFailed.Add(this, [](ETutorialId failed, ETutorialId running) {
        Log("Tutorial start failed", {{"failed_id", EnumName(failed)}, {"running_id", EnumName(running)}});
    });
    _stepSystem.StepStarted.Add(this, logStep("Step started"));
    _stepSystem.StepFinished.Add(this, logStep("Step finished"));
}

// The handlers are lambdas, with no member function to name for removal, so they are removed by
// their owner.
void TutorialLogger::Dispose() {
    _tutorialSystem.TutorialStarted.RemoveAll(this);
    _tutorialSystem.TutorialFinished.RemoveAll(this);
    _tutorialSystem.TutorialStartFailed.RemoveAll(this);
    _stepSystem.StepStarted.RemoveAll(this);
    _stepSystem.StepFinished.RemoveAll(this);
}

} // namespace meta
