/*
 * Connects a button's click to the VibrationsController, which decides by the player's switch
 * whether the id is played. The subscription is made once, at start.
 */
#include "foundation/haptics/ui_selectable_click_vibration.h"

#include "engine/ui/widgets/button.h"
#include "foundation/haptics/vibrations_controller.h"

namespace foundation {

ENGINE_REGISTER(UISelectableClickVibration)

void UISelectableClickVibration::Construct(VibrationsController* vibrationsController) {
    _vibrationsController = vibrationsController;
}

void UISelectableClickVibration::Validate() const { Require(GetComponent<Button>(), "it needs a Button beside it"); }

void UISelectableClickVibration::OnStart() {
    GetComponent<Button>()->Clicked.Add(this, &UISelectableClickVibration::OnClicked);
}

void UISelectableClickVibration::OnClicked() {
    // The controller is optional: where none was given, a click simply does not vibrate.
    if (_vibrationsController) _vibrationsController->Vibrate(_vibrationId);
}

} // namespace foundation
