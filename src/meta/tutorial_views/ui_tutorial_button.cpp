/*
 * Connects buttons to the tutorial's highlight and fade requests, in two forms. The default button
 * answers to its id alone and listens from start to destruction. The advanced one belongs to a
 * store item whose skin can change, so it also matches on the skin's id as its parameter, and
 * subscribes and unsubscribes as it is enabled and disabled. Both pass the actual highlighting to
 * TutorialHighlightSystem.
 */
#include "meta/tutorial_views/ui_tutorial_button.h"

#include "engine/ui/canvas/rect_transform.h"
#include "meta/skins/skin.h"
#include "meta/store/ui_store_item.h"
#include "meta/tutorial_views/ui_tutorial_step_system.h"
#include "meta/tutorial_views/ui_tutorial_view.h"

namespace meta {

ENGINE_REGISTER(UITutorialButtonDefault)
ENGINE_REGISTER(UITutorialButtonAdvanced)

void UITutorialButtonDefault::Construct(UITutorialStepSystem& uiTutorialStepSystem,
                                        TutorialHighlightSystem& highlightSystem) {
    _uiTutorialStepSystem = uiTutorialStepSystem;
    _highlightSystem = highlightSystem;
}

void UITutorialButtonDefault::OnStart() {
    // A button that was not injected has no system to listen to and takes no part in tutorials.
    // OnDestroy makes the same test.
    if (!_uiTutorialStepSystem) return;
    _uiTutorialStepSystem->ElementHighlightRequested.Add(this, &UITutorialButtonDefault::OnElementHighlightRequested);
    _uiTutorialStepSystem->ElementFadeRequested.Add(this, &UITutorialButtonDefault::OnElementFadeRequested);
}

void UITutorialButtonDefault::OnDestroy() {
    if (!_uiTutorialStepSystem) return;
    _uiTutorialStepSystem->ElementHighlightRequested.Remove(this,
                                                            &UITutorialButtonDefault::OnElementHighlightRequested);
    _uiTutorialStepSystem->ElementFadeRequested.Remove(this, &UITutorialButtonDefault::OnElementFadeRequested);
}

void UITutorialButtonDefault::OnElementHighlightRequested(const std::string& id, const std::string&,
                                                          bool animatedBorder) {
    // The parameter is ignored, so a request for this id highlights the button whatever parameter
    // it carries.
    if (id == Id()) _highlightSystem->HighlightElement(*this, animatedBorder);
}

void UITutorialButtonDefault::OnElementFadeRequested(const std::string& id, const std::string&) {
    if (id == Id()) _highlightSystem->FadeElement(*this);
}

void UITutorialButtonAdvanced::Construct(UITutorialStepSystem& uiTutorialStepSystem,
                                         TutorialHighlightSystem& highlightSystem) {
    _uiTutorialStepSystem = uiTutorialStepSystem;
    _highlightSystem = highlightSystem;
    // Subscribe does nothing until this is set, so it has to be called again if it ran before the
    // injection.
    _wasInjected = true;
}

void UITutorialButtonAdvanced::OnCreate() {
    // Independent of the injection and of Subscribe, so the parameter follows the item's skin even
    // while the button is not listening to the tutorial.
    _storeItem->SkinDataUpdated.Add(this, &UITutorialButtonAdvanced::OnSkinDataUpdated);
}

void UITutorialButtonAdvanced::OnDestroy() {
    // The item can be gone before this button is destroyed.
    if (_storeItem) _storeItem->SkinDataUpdated.Remove(this, &UITutorialButtonAdvanced::OnSkinDataUpdated);
}

void UITutorialButtonAdvanced::Subscribe() {
    // Subscribing twice would run each handler twice per request.
    if (!_wasInjected || _wasSubscribed) return;
    _uiTutorialStepSystem->ElementHighlightRequested.Add(this, &UITutorialButtonAdvanced::OnElementHighlightRequested);
    _uiTutorialStepSystem->ElementFadeRequested.Add(this, &UITutorialButtonAdvanced::OnElementFadeRequested);
    // A request raised before the subscription was missed, so the current state is asked for. This
    // does nothing while the item has no skin yet.
    HighlightElementIfNeeded();
    _wasSubscribed = true;
}

void UITutorialButtonAdvanced::OnDisable() {
    if (!_wasSubscribed || !_wasInjected) return;
    Unsubscribe();
    // The item may show another skin when it is enabled again. With the parameter empty,
    // HighlightElementIfNeeded waits for new skin data instead of using the old id.
    SetParameter({});
    _wasSubscribed = false;
}

void UITutorialButtonAdvanced::Unsubscribe() {
    if (!_uiTutorialStepSystem) return;
    _uiTutorialStepSystem->ElementHighlightRequested.Remove(this,
                                                            &UITutorialButtonAdvanced::OnElementHighlightRequested);
    _uiTutorialStepSystem->ElementFadeRequested.Remove(this, &UITutorialButtonAdvanced::OnElementFadeRequested);
}

void UITutorialButtonAdvanced::OnSkinDataUpdated(UIStoreItem& item) {
    // Must come before the parameter changes. When an item highlighted for one skin is refilled
    // with another, the old highlight is removed first, and the new skin is then judged on its
    // own.
    if (!Parameter().empty() && _isHighlighted) Fade();
    SetParameter(item.GetSkinData().Skin->Id());
    // Without a subscription the check is left to Subscribe, which makes it with the parameter set
    // here.
    if (_wasSubscribed && _wasInjected) HighlightElementIfNeeded();
}

void UITutorialButtonAdvanced::HighlightElementIfNeeded() {
    if (Parameter().empty()) return;
    // The call both answers whether this element is to be highlighted and fills in the border
    // setting, which is used in the true case alone.
    if (bool animatedBorder = false; _uiTutorialStepSystem->IsHighlightElementNeeded(Id(), Parameter(), animatedBorder))
        Highlight(animatedBorder);
}

void UITutorialButtonAdvanced::OnElementHighlightRequested(const std::string& id, const std::string& parameter,
                                                           bool animatedBorder) {
    if (IsOwn(id, parameter)) Highlight(animatedBorder);
}

void UITutorialButtonAdvanced::OnElementFadeRequested(const std::string& id, const std::string& parameter) {
    if (IsOwn(id, parameter)) Fade();
}

bool UITutorialButtonAdvanced::IsOwn(const std::string& id, const std::string& parameter) const {
    // Store items can share an id, so the skin's id in the parameter tells them apart.
    return id == Id() && parameter == Parameter();
}

void UITutorialButtonAdvanced::Highlight(bool animatedBorder) {
    _highlightSystem->HighlightElement(*this, animatedBorder);
    // Read by OnSkinDataUpdated, so that changing the skin of an item that is not highlighted
    // sends no fade.
    _isHighlighted = true;
}

void UITutorialButtonAdvanced::Fade() {
    _highlightSystem->FadeElement(*this);
    _isHighlighted = false;
}

} // namespace meta
