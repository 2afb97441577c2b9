/*
 * Moves through a tutorial's steps: TutorialSystem announces the start, then node entries and skin
 * changes are compared with the current step's end trigger, and a match calls Proceed. Whether a
 * tutorial runs is asked of TutorialSystem; this class keeps the configuration and the step index.
 * After the last step it asks TutorialSystem to finish the tutorial.
 */
#include "meta/tutorial/tutorial_step_system.h"

#include "meta/skins/skin.h"
#include "meta/skins/skin_state.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial/tutorial_ui_flow_system.h"

namespace meta {

void TutorialStepSystem::Initialize() {
    _tutorialSystem.TutorialStarted.Add(this, &TutorialStepSystem::OnTutorialStarted);
    _flowSystem.NodeEntered.Add(this, &TutorialStepSystem::OnNodeEntered);
    _flowSystem.NodeExited.Add(this, &TutorialStepSystem::OnNodeExited);
    _skinState.Changed.Add(this, &TutorialStepSystem::OnSkinChanged);
}

void TutorialStepSystem::Dispose() {
    _tutorialSystem.TutorialStarted.Remove(this, &TutorialStepSystem::OnTutorialStarted);
    _flowSystem.NodeEntered.Remove(this, &TutorialStepSystem::OnNodeEntered);
    _flowSystem.NodeExited.Remove(this, &TutorialStepSystem::OnNodeExited);
    _skinState.Changed.Remove(this, &TutorialStepSystem::OnSkinChanged);
}

bool TutorialStepSystem::IsElementInCurrentStep(std::string_view id, std::string_view parameter) const {
    // The activity test must come first, because GetCurrentStep dereferences a configuration that
    // is null before the first tutorial.
    return _tutorialSystem.IsTutorialActive() && GetCurrentStep().FindElement(id, parameter);
}

void TutorialStepSystem::OnTutorialStarted(const TutorialConfig& config) {
    // Configuration and index are both set before StepStarted, whose listeners may ask for the
    // current step.
    _config = config;
    _currentStepIndex = 0;
    StepStarted(config.Id(), GetCurrentStep());
}

void TutorialStepSystem::OnNodeEntered(const std::string& nodeName) {
    if (IsWaitingFor(ETutorialTriggerId::UI_NODE, nodeName)) Proceed();
}

void TutorialStepSystem::OnSkinChanged(ISkin& skin) {
    // A change of the right skin is not enough for WEAPON_UNLOCK: the skin must also have become
    // available. WEAPON_SELECT takes any change reported for its skin.
    const bool isUnlocked = IsWaitingFor(ETutorialTriggerId::WEAPON_UNLOCK, skin.Id()) && _skinState.IsAvailable(skin);
    // The two cases share one call, so a single change ends at most one step here.
    if (isUnlocked || IsWaitingFor(ETutorialTriggerId::WEAPON_SELECT, skin.Id())) Proceed();
}

bool TutorialStepSystem::IsWaitingFor(ETutorialTriggerId id, std::string_view parameter) const {
    if (!_tutorialSystem.IsTutorialActive()) return false;
    const TutorialTrigger& trigger = GetCurrentStep().EndTrigger();
    return trigger.Id() == id && trigger.Parameter() == parameter;
}

void TutorialStepSystem::Proceed() {
    // Raised before the index moves, so that listeners still see the finished step as the current
    // one.
    StepFinished(_config->Id(), GetCurrentStep());
    if (IsTheLastStep()) {
        // The index stays on the last step, which keeps GetCurrentStep valid for listeners of
        // TutorialFinished.
        _tutorialSystem.TryFinish(_config->Id());
        return;
    }
    ++_currentStepIndex;
    StepStarted(_config->Id(), GetCurrentStep());
}

} // namespace meta
