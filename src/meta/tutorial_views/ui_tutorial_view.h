#pragma once

#include "prelude.h"

namespace engine {
class UIView;
}

namespace meta {

class UITutorialButton;
class UITutorialHighlightElement;

/// The overlay that covers the screen during a tutorial.
class UITutorialView final : public Component {
public:
    UIView& View() const { return *_view; }
    UITutorialHighlightElement& Highlights() const { return *_highlightElement; }

private:
    Ref<UIView> _view;
    Ref<UITutorialHighlightElement> _highlightElement;

    ENGINE_COMPONENT(UITutorialView, (Component), (_view, _highlightElement))
};

/// Opens and closes the overlay's holes for tutorial buttons.
class TutorialHighlightSystem final : public Object {
public:
    explicit TutorialHighlightSystem(UITutorialView& view) : _view(view) {}

    void ShowView();
    void HideView();
    void HighlightElement(const UITutorialButton& button, bool isAnimated);
    void FadeElement(const UITutorialButton& button);

private:
    Ref<UITutorialView> _view;
};

} // namespace meta
