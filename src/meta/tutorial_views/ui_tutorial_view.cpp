/*
 * Carries highlight and fade requests from tutorial buttons through the overlay's view to the
 * element that owns the holes and borders. The button's id is the key all the way, so a fade needs
 * no record of what was opened.
 */
#include "meta/tutorial_views/ui_tutorial_view.h"

#include "engine/ui/views/ui_view.h"
#include "meta/tutorial_views/ui_tutorial_button.h"
#include "meta/tutorial_views/ui_tutorial_highlight_element.h"

namespace meta {

ENGINE_REGISTER(UITutorialView)

void UITutorialView::Show() { _view->Show(); }

void UITutorialView::Hide() { _view->Hide(); }

void UITutorialView::HighlightElementFor(const std::string& id, const std::vector<Ref<RectTransform>>& rectTransforms) {
    _highlightElement->ShowHole(id, rectTransforms);
}

void UITutorialView::ShowAnimationBordersFor(const std::string& id, RectTransform& rectTransform) {
    _highlightElement->ShowAnimation(id, rectTransform);
}

void UITutorialView::FadeElementFor(const std::string& id) { _highlightElement->HideHole(id); }

void UITutorialView::HideAnimationBordersFor(const std::string& id) { _highlightElement->HideAnimation(id); }

void TutorialHighlightSystem::ShowView() { _view->Show(); }

void TutorialHighlightSystem::HideView() { _view->Hide(); }

void TutorialHighlightSystem::HighlightElement(const UITutorialButton& button, bool isAnimated) {
    _view->HighlightElementFor(button.Id(), button.HoleRectTransforms());
    // The border is optional: a button without a border rectangle gets its holes even when the
    // step asks for animation.
    const auto borderTarget = button.AnimatedBordersRectTransform();
    if (isAnimated && borderTarget) _view->ShowAnimationBordersFor(button.Id(), *borderTarget);
}

void TutorialHighlightSystem::FadeElement(const UITutorialButton& button) {
    // A button may fade after the view has gone, and then there is nothing left to close.
    if (!_view) return;
    _view->FadeElementFor(button.Id());
    // Asked for even if no border was shown, since an unknown id is ignored there.
    _view->HideAnimationBordersFor(button.Id());
}

} // namespace meta
