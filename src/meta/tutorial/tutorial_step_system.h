/*
 * Declares the system that holds the position within the running tutorial and answers which
 * elements may be pressed now. Its events carry the tutorial's id and the step, and its private
 * handlers feed one shared check, IsWaitingFor, before Proceed moves on.
 */
#pragma once

#include <string>
#include <string_view>

#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_id.h"

namespace meta {

class ISkin;
class SkinState;
class TutorialSystem;
class TutorialUIFlowSystem;

/// Walks through the running tutorial's steps as their triggers fire.
class TutorialStepSystem final : public Object, public IInitializable, public IDisposable {
public:
    Event<ETutorialId, const TutorialStep&> StepStarted;
    Event<ETutorialId, const TutorialStep&> StepFinished;

    TutorialStepSystem(TutorialUIFlowSystem& flowSystem, TutorialSystem& tutorialSystem, SkinState& skinState)
        : _flowSystem(flowSystem), _tutorialSystem(tutorialSystem), _skinState(skinState) {}

    void Initialize() override;
    void Dispose() override;

    // Needs a tutorial to have started, since the configuration is null until then. An index out
    // of range throws, through at().
    const TutorialStep& GetCurrentStep() const { return _config->TutorialSteps().at(_currentStepIndex); }
    // With two steps, index 0 gives 1 == 2, which is false, and index 1 gives 2 == 2, which is
    // true. Adding on the left avoids wrapping below zero for an empty list.
    bool IsTheLastStep() const { return _currentStepIndex + 1 == _config->TutorialSteps().size(); }
    /// False while no tutorial runs.
    bool IsElementInCurrentStep(std::string_view id, std::string_view parameter) const;

private:
    void OnTutorialStarted(const TutorialConfig& config);
    void OnNodeEntered(const std::string& nodeName);
    void OnNodeExited(const std::string& /*nodeName*/) {}
    void OnSkinChanged(ISkin& skin);
    bool IsWaitingFor(ETutorialTriggerId id, std::string_view parameter) const;
    void Proceed();

    TutorialUIFlowSystem& _flowSystem;
    TutorialSystem& _tutorialSystem;
    SkinState& _skinState;
    // Not cleared when a tutorial ends, so a non-null value does not mean that one is running;
    // TutorialSystem::IsTutorialActive tells that.
    Ref<const TutorialConfig> _config;
    size_t _currentStepIndex = 0;
};

} // namespace meta
