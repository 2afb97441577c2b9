#pragma once

#include <string>
#include <vector>

#include "prelude.h"

namespace engine {
class RectTransform;
class UIView;
} // namespace engine

namespace meta {

class UITutorialButton;
class UITutorialHighlightElement;

/// The overlay that covers the screen during a tutorial.
class UITutorialView final : public Component {
public:
    void Show();
    void Hide();
    /// Holes over the element's rectangles.
    void HighlightElementFor(const std::string& id, const std::vector<Ref<RectTransform>>& rectTransforms);
    void ShowAnimationBordersFor(const std::string& id, RectTransform& rectTransform);
    void FadeElementFor(const std::string& id);
    void HideAnimationBordersFor(const std::string& id);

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
