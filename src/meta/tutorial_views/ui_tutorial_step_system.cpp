/*
 * Turns tutorial events into work for the overlay: a tutorial's start and finish show and hide it,
 * while a step's start and finish raise one highlight or fade request for each of its UI elements.
 * An element that appears too late to hear the request asks IsHighlightElementNeeded instead,
 * which looks in the step last started. Each subscription made in Initialize is undone in Dispose.
 */
#include "meta/tutorial_views/ui_tutorial_step_system.h"

#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial/tutorial_system.h"
#include "meta/tutorial_views/ui_tutorial_view.h"

namespace meta {

void UITutorialStepSystem::Initialize() {
    _tutorialSystem.TutorialStarted.Add(this, &UITutorialStepSystem::OnTutorialStarted);
    _tutorialSystem.TutorialFinished.Add(this, &UITutorialStepSystem::OnTutorialFinished);
    _stepSystem.StepStarted.Add(this, &UITutorialStepSystem::OnStepStarted);
    _stepSystem.StepFinished.Add(this, &UITutorialStepSystem::OnStepFinished);
}

void UITutorialStepSystem::Dispose() {
    _tutorialSystem.TutorialStarted.Remove(this, &UITutorialStepSystem::OnTutorialStarted);
    _tutorialSystem.TutorialFinished.Remove(this, &UITutorialStepSystem::OnTutorialFinished);
    _stepSystem.StepStarted.Remove(this, &UITutorialStepSystem::OnStepStarted);
    _stepSystem.StepFinished.Remove(this, &UITutorialStepSystem::OnStepFinished);
}

void UITutorialStepSystem::OnTutorialStarted(const TutorialConfig&) { _highlightSystem.ShowView(); }

void UITutorialStepSystem::OnTutorialFinished(const TutorialConfig&) { _highlightSystem.HideView(); }

bool UITutorialStepSystem::IsHighlightElementNeeded(std::string_view id, std::string_view parameter,
                                                    bool& animatedBorder) const {
    // animatedBorder is written just when an element matches; otherwise the caller's value stays
    // as it was.
    const TutorialUIElement* element =
        _currentTutorialStep ? _currentTutorialStep->FindElement(id, parameter) : nullptr;
    if (element) animatedBorder = element->AnimatedBorder();
    return element;
}

void UITutorialStepSystem::OnStepStarted(ETutorialId, const TutorialStep& step) {
    // Set before the requests go out, so that a listener that queries during one already gets the
    // new step. The address alone is kept, so the step has to outlive its use here.
    _currentTutorialStep = &step;
    for (const TutorialUIElement& element : step.UIElements())
        ElementHighlightRequested(element.Id(), element.Parameter(), element.AnimatedBorder());
}

void UITutorialStepSystem::OnStepFinished(ETutorialId, const TutorialStep& step) {
    for (const TutorialUIElement& element : step.UIElements()) ElementFadeRequested(element.Id(), element.Parameter());
}

} // namespace meta
