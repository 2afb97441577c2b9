#pragma once

#include <string>
#include <string_view>

#include "meta/tutorial/tutorial_id.h"

namespace meta {

class TutorialHighlightSystem;
class TutorialStepSystem;
class TutorialSystem;
class TutorialConfig;
struct TutorialStep;

/// Shows the overlay during a tutorial, and asks for each step's elements to be highlighted.
class UITutorialStepSystem final : public Object, public IInitializable, public IDisposable {
public:
    /// With the element's id, its parameter (empty for none) and whether it wants a bouncing border.
    Event<const std::string&, const std::string&, bool> ElementHighlightRequested;
    Event<const std::string&, const std::string&> ElementFadeRequested;

    UITutorialStepSystem(TutorialStepSystem& stepSystem, TutorialHighlightSystem& highlightSystem,
                         TutorialSystem& tutorialSystem)
        : _stepSystem(stepSystem), _highlightSystem(highlightSystem), _tutorialSystem(tutorialSystem) {}

    void Initialize() override;
    void Dispose() override;
    /// For an element that appears in the middle of a step: whether the step points at it, and with a bouncing
    /// border. The last step started still answers once its tutorial is over, while the overlay is hidden.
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
