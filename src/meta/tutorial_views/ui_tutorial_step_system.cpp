#include "meta/tutorial_views/ui_tutorial_step_system.h"

#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial_views/ui_tutorial_view.h"

namespace meta {

void UITutorialStepSystem::Initialize() {
    _tutorialSystem.TutorialStarted.Add(this, [this] { _highlightSystem.ShowView(); });
    _tutorialSystem.TutorialFinished.Add(this, [this] { _highlightSystem.HideView(); });
    _stepSystem.StepStarted.Add(this, &UITutorialStepSystem::OnStepStarted);
    _stepSystem.StepFinished.Add(this, &UITutorialStepSystem::OnStepFinished);
}

const TutorialUIElement* UITutorialStepSystem::FindNeededHighlight(std::string_view id,
                                                                   std::string_view parameter) const {
    return _currentTutorialStep ? _currentTutorialStep->FindElement(id, parameter) : nullptr;
}

void UITutorialStepSystem::OnStepStarted(ETutorialId, const TutorialStep& step) {
    _currentTutorialStep = &step;
    for (const TutorialUIElement& element : step._uiElements) ElementHighlightRequested(element);
}

void UITutorialStepSystem::OnStepFinished(ETutorialId, const TutorialStep& step) {
    _currentTutorialStep = nullptr;
    for (const TutorialUIElement& element : step._uiElements) ElementFadeRequested(element);
}

} // namespace meta
