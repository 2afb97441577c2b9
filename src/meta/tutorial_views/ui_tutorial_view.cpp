#include "meta/tutorial_views/ui_tutorial_view.h"

#include "engine/ui/views/ui_view.h"
#include "meta/tutorial_views/ui_tutorial_button.h"
#include "meta/tutorial_views/ui_tutorial_highlight_element.h"

namespace meta {

ENGINE_REGISTER(UITutorialView)

void TutorialHighlightSystem::ShowView() { _view->View().Show(); }

void TutorialHighlightSystem::HideView() { _view->View().Hide(); }

void TutorialHighlightSystem::HighlightElement(const UITutorialButton& button, bool isAnimated) {
    _view->Highlights().ShowHole(button.Id(), button.HoleRectTransforms());
    const auto borderTarget = button.AnimatedBordersRectTransform();
    if (isAnimated && borderTarget) _view->Highlights().ShowAnimation(button.Id(), *borderTarget);
}

void TutorialHighlightSystem::FadeElement(const UITutorialButton& button) {
    if (!_view) return;
    _view->Highlights().HideHole(button.Id());
    _view->Highlights().HideAnimation(button.Id());
}

} // namespace meta
