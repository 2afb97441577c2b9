/*
 * Locks a group's plain and ad buttons on a click and unlocks them after _interactionDelay.
 * OnCreate connects every button's click to the same handler, and SwitchInteractable does both the
 * locking and the unlocking.
 */
#include "services/advertising/ui_buttons_group.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets/button.h"

namespace services {

ENGINE_REGISTER(UIButtonsGroup)

void UIButtonsGroup::SwitchInteractable(bool isEnabled) {
    for (const auto& button : _buttonsInGroup) button->SetInteractable(isEnabled);
    // Ad buttons go through ToggleEnable so that unlocking checks for an ad again instead of
    // making them pressable regardless.
    for (const auto& button : _advButtonsInGroup) button->ToggleEnable(isEnabled);
}

void UIButtonsGroup::OnCreate() {
    for (const auto& button : _buttonsInGroup) button->Clicked.Add(this, &UIButtonsGroup::OnButtonClicked);
    for (const auto& button : _advButtonsInGroup)
        button->GetButton().Clicked.Add(this, &UIButtonsGroup::OnButtonClicked);
}

void UIButtonsGroup::OnDisable() {
    // A group disabled during the delay drops its pending unlock and unlocks at once, so its
    // buttons are not left locked.
    Tween::Kill(this);
    SwitchInteractable(true);
}

void UIButtonsGroup::OnButtonClicked() {
    SwitchInteractable(false);
    Tween::DelayedCall(this, _interactionDelay, [this] { SwitchInteractable(true); }).RealTime();
}

} // namespace services
