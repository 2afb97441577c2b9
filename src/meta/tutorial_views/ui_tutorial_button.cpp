#include "meta/tutorial_views/ui_tutorial_button.h"

#include <utility>

#include "engine/ui/canvas/rect_transform.h"
#include "meta/skins/skin.h"
#include "meta/store/ui_store_item.h"
#include "meta/tutorial/tutorial_config.h"
#include "meta/tutorial_views/ui_tutorial_step_system.h"
#include "meta/tutorial_views/ui_tutorial_view.h"

namespace meta {

ENGINE_REGISTER(UITutorialButtonDefault)
ENGINE_REGISTER(UITutorialButtonAdvanced)

void UITutorialButton::Construct(UITutorialStepSystem& stepSystem, TutorialHighlightSystem& highlightSystem) {
    _uiTutorialStepSystem = stepSystem;
    _highlightSystem = highlightSystem;
    stepSystem.ElementHighlightRequested.Add(this, [this](const TutorialUIElement& element) {
        if (Matches(element)) Highlight(element._animatedBorder);
    });
    stepSystem.ElementFadeRequested.Add(this, [this](const TutorialUIElement& element) {
        if (Matches(element)) Fade();
    });
}

void UITutorialButton::SetParameter(std::string parameter) {
    if (parameter == _parameter) return;
    Fade();
    _parameter = std::move(parameter);
    HighlightElementIfNeeded();
}

void UITutorialButton::HighlightElementIfNeeded() {
    if (_parameter.empty() || !_uiTutorialStepSystem) return;
    if (bool animatedBorder = false; _uiTutorialStepSystem->IsHighlightElementNeeded(_id, _parameter, animatedBorder))
        Highlight(animatedBorder);
}

void UITutorialButton::Highlight(bool animatedBorder) {
    _isHighlighted = true;
    _highlightSystem->HighlightElement(*this, animatedBorder);
}

void UITutorialButton::Fade() {
    if (std::exchange(_isHighlighted, false) && _highlightSystem) _highlightSystem->FadeElement(*this);
}

bool UITutorialButtonDefault::Matches(const TutorialUIElement& element) const { return element._id.Name() == Id(); }

void UITutorialButtonAdvanced::OnCreate() {
    _storeItem->SkinDataUpdated.Add(this, [this] { SetParameter(_storeItem->GetSkinData().Skin->Id()); });
}

bool UITutorialButtonAdvanced::Matches(const TutorialUIElement& element) const {
    return element._id.Name() == Id() && !Parameter().empty() && element._parameter.Name() == Parameter();
}

} // namespace meta
