/*
 * Moves a view between hidden and visible. Turn starts a change of direction, OnUpdate advances
 * the progress, and Finish settles the state and raises the finished event. Affect reads the same
 * state and progress to set what is drawn and pressed.
 */
#include "engine/ui/views/ui_view.h"

#include "engine/engine.h"
#include "engine/ui/views/views.h"

namespace engine {

ENGINE_REGISTER(UIView)

std::string_view UIView::Category() const { return std::string_view(_id).substr(0, _id.find('/')); }
// Without a slash, npos + 1 wraps to 0, so the whole id is both category and name.
std::string_view UIView::ViewName() const { return std::string_view(_id).substr(_id.find('/') + 1); }

void UIView::Affect(Inheritance& inheritance) const {
    inheritance.isSwitchedOff |= IsHidden();
    // A second tap on a close button must neither count again nor fall through.
    inheritance.isInteractable &= IsUp();
    _motion.Apply(Evaluate(_motion.ease, _progress), GetRectTransform(), inheritance);
}

void UIView::OnCreate() {
    UIElement::OnCreate();
    Views::Add(*this);
}

void UIView::OnStart() {
    if (_startVisible) InstantShow();
}

void UIView::OnUpdate() {
    if (IsVisible() || IsHidden()) return;
    const float target = IsUp() ? 1 : 0;
    // Starts from the present progress, so turning round half way does not jump.
    _progress =
        Math::MoveTowards(_progress, target, Time::UnscaledDelta() / (IsUp() ? _motion.duration : _hideDuration));
    if (_progress == target) Finish();
}

void UIView::OnLateUpdate() {
    if (std::exchange(_isNew, false)) DeactivateIfHidden();
}

void UIView::Turn(bool isUp, bool isInstant) {
    const EViewState moving = isUp ? EViewState::IsShowing : EViewState::IsHiding;
    // An explicit show or hide before OnStart overrides the authored start.
    _startVisible = false;
    // Any listener may turn the view round again, so the state is checked after each.
    if (IsUp() != isUp) {
        _state = moving;
        // Activated before the announcement, so listeners meet an active object.
        if (isUp) GetObject().SetActive(true);
        if (_state == moving) Views::Announce(*this, isUp, isInstant);
        if (_state == moving) (isUp ? ShowStarted : HideStarted)();
    }
    // An inactive view gets no updates to finish it, and a zero duration would be divided by in
    // OnUpdate; both settle at once.
    const bool canAnimate = (isUp ? _motion.duration : _hideDuration) > 0 && IsActiveAndEnabled();
    if (_state == moving && (isInstant || !canAnimate)) Finish();
}

void UIView::Finish() {
    const bool isUp = IsUp();
    _state = isUp ? EViewState::Visible : EViewState::Hidden;
    _progress = isUp ? 1 : 0;
    (isUp ? ShowFinished : HideFinished)();
    // While the view is new, OnLateUpdate does this instead. The state is tested again there and
    // here, as a listener may have shown the view.
    if (!_isNew) DeactivateIfHidden();
}

void UIView::DeactivateIfHidden() {
    if (IsHidden() && _deactivateWhenHidden) GetObject().SetActive(false);
}

} // namespace engine
