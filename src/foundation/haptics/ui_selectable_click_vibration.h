#pragma once

#include "foundation/haptics/vibration_id.h"

namespace foundation {

class VibrationsController;

/// Vibrates on each click of the button beside it.
class UISelectableClickVibration final : public Component {
public:
    void Construct(VibrationsController* vibrationsController);
    void Validate() const override;

private:
    void OnStart() override;
    void OnClicked();

    EVibrationId _vibrationId = EVibrationId::SELECTION;
    Ref<VibrationsController> _vibrationsController;

    ENGINE_COMPONENT(UISelectableClickVibration, (Component), (_vibrationId))
};

} // namespace foundation
