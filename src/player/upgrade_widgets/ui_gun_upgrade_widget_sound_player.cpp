/*
 * Turns the widget's Upgraded event into a sound: one for a step inside a grade, another for the
 * step that completes it. The widget raises the event only for animated changes, so showing a gun
 * at once is silent.
 */
#include "player/upgrade_widgets/ui_gun_upgrade_widget_sound_player.h"

#include "foundation/sounds/sfx_manager.h"

namespace player {

ENGINE_REGISTER(UIGunUpgradeWidgetSoundPlayer)

void UIGunUpgradeWidgetSoundPlayer::Construct(foundation::SFXManager& sfxManager) { _sfxManager = sfxManager; }

void UIGunUpgradeWidgetSoundPlayer::PlaySound(foundation::UISoundsConfig::UIEventType eventType) {
    // Without a manager the request is dropped.
    if (_sfxManager) _sfxManager->TryPlaySound(eventType);
}

void UIGunUpgradeWidgetSoundPlayer::OnCreate() {
    _widget->Upgraded.Add(this, &UIGunUpgradeWidgetSoundPlayer::OnUpgraded);
}

void UIGunUpgradeWidgetSoundPlayer::OnDestroy() {
    if (_widget) _widget->Upgraded.RemoveAll(this);
}

void UIGunUpgradeWidgetSoundPlayer::OnUpgraded(UIUpgradesProgressGunUpgradeWidget::Grade grade) {
    using enum foundation::UISoundsConfig::UIEventType;
    PlaySound(grade == UIUpgradesProgressGunUpgradeWidget::Grade::Next ? GunStar : GunUpgrade);
}

} // namespace player
