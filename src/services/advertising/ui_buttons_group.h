#pragma once

#include "services/advertising/ui_advertisement_button.h"

namespace services {

/// Locks its buttons for a moment after any of them is clicked, so that one tap cannot do two things.
class UIButtonsGroup final : public Component {
public:
    void SwitchInteractable(bool isEnabled);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnButtonClicked();

    std::vector<Ref<Button>> _buttonsInGroup;
    std::vector<Ref<UIAdvertisementButton>> _advButtonsInGroup;
    float _interactionDelay = 0.2f;

    ENGINE_COMPONENT(UIButtonsGroup, (Component), (_buttonsInGroup, _advButtonsInGroup, _interactionDelay))
};

} // namespace services
