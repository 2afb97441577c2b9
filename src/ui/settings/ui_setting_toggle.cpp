/*
 * Passes a button's clicks on to listeners and, when told a state, stores it, shows one of two
 * looks and announces it.
 */
#include "ui/settings/ui_setting_toggle.h"

#include "engine/ui/widgets/button.h"

namespace ui {

ENGINE_REGISTER(UISettingToggle)

void UISettingToggle::Validate() const {
    Require(_button && _onToggle && _offToggle, "a toggle needs its button and both looks");
}

void UISettingToggle::OnCreate() {
    _button->Clicked.Add(this, [this] { Clicked(); });
}

// ActiveChanged fires on every call, even when the value is the same, and only after both looks
// are switched.
void UISettingToggle::SetActive(bool isActive) {
    _isActive = isActive;
    _onToggle->SetActive(isActive);
    _offToggle->SetActive(!isActive);
    ActiveChanged(isActive);
}

} // namespace ui
