#pragma once

#include <string_view>

#include "meta/tutorial/tutorial_id.h"

namespace meta {

class TutorialHighlightSystem;
class TutorialStepSystem;
class TutorialSystem;
class TutorialConfig;
struct TutorialStep;
struct TutorialUIElement;

/// Shows the overlay during a tutorial, and asks for each step's elements to be highlighted.
class UITutorialStepSystem final : public Object, public IInitializable, public IDisposable {
public:
    Event<const TutorialUIElement&> ElementHighlightRequested;
    Event<const TutorialUIElement&> ElementFadeRequested;

    UITutorialStepSystem(TutorialStepSystem& stepSystem, TutorialHighlightSystem& highlightSystem,
                         TutorialSystem& tutorialSystem)
        : _stepSystem(stepSystem), _highlightSystem(highlightSystem), _tutorialSystem(tutorialSystem) {}

    void Initialize() override;
    void Dispose() override;
    /// For an element that appears in the middle of a step: whether the step points at it, and with a bouncing
    /// border.
    bool IsHighlightElementNeeded(std::string_view id, std::string_view parameter, bool& animatedBorder) const;

private:
    void OnTutorialStarted(const TutorialConfig& /*config*/);
    void OnTutorialFinished(const TutorialConfig& /*config*/);
    void OnStepStarted(ETutorialId id, const TutorialStep& step);
    void OnStepFinished(ETutorialId id, const TutorialStep& step);

    TutorialStepSystem& _stepSystem;
    TutorialHighlightSystem& _highlightSystem;
    TutorialSystem& _tutorialSystem;
    const TutorialStep* _currentTutorialStep = nullptr;
};

} // namespace meta
