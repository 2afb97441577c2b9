/*
 * Shows the hint after a spell of inactivity and puts it away again. Each change of state cancels
 * the call still pending from the last one, so a quick off after an on never brings up the finger.
 */
#include "ui/hud/ui_aim_zone_tutor_view.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"

namespace ui {

ENGINE_REGISTER(UIAimZoneTutorView)

void UIAimZoneTutorView::Validate() const {
    Require(_container && _fingerContainer && _fingerGroup, "a part of the hint is missing");
}

void UIAimZoneTutorView::OnDisable() { Tween::Kill(this); }

void UIAimZoneTutorView::ChangeState(bool isEnabled) {
    Tween::Kill(this);
    // Validate does not require the animator, and without one the hint does nothing.
    if (!_containerAnimator) return;
    if (isEnabled) {
        Tween::DelayedCall(this, _maxInactiveTime, [this] { _containerAnimator->SetEnabled(true); }).RealTime();
    } else if (_containerAnimator->IsEnabled()) {
        _containerAnimator->Play("Reset");
        // The animator stays enabled until this delayed call, as ResetHint switches it off.
        Tween::DelayedCall(this, 0, [this] { ResetHint(); }).RealTime();
    }
}

void UIAimZoneTutorView::ResetHint() {
    // Switched off first, so that the animator no longer drives the parts being put back below.
    _containerAnimator->SetEnabled(false);
    for (const Ref<Transform>& part : {_container, _fingerContainer}) {
        part->SetLocalPosition(Math::Zero);
        part->SetLocalScale(Math::One);
    }
    _fingerGroup->SetAlpha(0);
}

} // namespace ui
