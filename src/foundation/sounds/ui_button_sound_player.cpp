/*
 * Subscribes to a button's click at creation and passes UI event types to the sounds manager, if
 * there is one.
 */
#include "foundation/sounds/ui_button_sound_player.h"

#include "engine/ui/widgets/button.h"
#include "foundation/sounds/sfx_manager.h"

namespace foundation {

ENGINE_REGISTER(UIButtonSoundPlayer)

void UIButtonSoundPlayer::Construct(SFXManager* sfxManager) { _sfxManager = sfxManager; }

void UIButtonSoundPlayer::PlaySound(UISoundsConfig::UIEventType type) {
    if (_sfxManager) _sfxManager->TryPlaySound(type);
}

void UIButtonSoundPlayer::OnCreate() {
    // Without an assigned button, this object must carry one itself.
    if (!_button) _button = GetComponent<Button>();
    _button->Clicked.Add(this, &UIButtonSoundPlayer::OnClicked);
}

} // namespace foundation
