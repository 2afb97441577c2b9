#pragma once

#include "foundation/sounds/ui_sounds_config.h"

namespace engine {
class Button;
}

namespace foundation {

class SFXManager;

/// Plays the click sound of a button. In a scene without sounds it stays silent.
class UIButtonSoundPlayer final : public Component {
public:
    void Construct(SFXManager* sfxManager);
    void PlaySound(UISoundsConfig::UIEventType type);

private:
    void OnCreate() override;
    void OnClicked() { PlaySound(UISoundsConfig::UIEventType::ButtonClick); }

    /// The button of its own object, unless another is named.
    Ref<Button> _button;
    Ref<SFXManager> _sfxManager;

    ENGINE_COMPONENT(UIButtonSoundPlayer, (Component), (_button))
};

} // namespace foundation
