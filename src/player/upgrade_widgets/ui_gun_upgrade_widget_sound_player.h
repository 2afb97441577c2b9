/*
 * Links an upgrade progress widget to the sound manager for as long as the component lives. The
 * widget is a required serialized reference, while the manager comes through Construct.
 */
#pragma once

#include "foundation/sounds/ui_sounds_config.h"
#include "player/upgrade_widgets/ui_upgrades_progress_gun_upgrade_widget.h"

namespace foundation {
class SFXManager;
} // namespace foundation

namespace player {

/// Plays the sound of an upgrade, or of a new star.
class UIGunUpgradeWidgetSoundPlayer final : public Component {
public:
    void Construct(foundation::SFXManager& sfxManager);
    void Validate() const override { Require(_widget, "_widget is missing"); }

    // Public, so other code can play a UI sound through the same manager without an upgrade event.
    void PlaySound(foundation::UISoundsConfig::UIEventType eventType);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpgraded(UIUpgradesProgressGunUpgradeWidget::Grade grade);

    Ref<UIUpgradesProgressGunUpgradeWidget> _widget;
    Ref<foundation::SFXManager> _sfxManager;

    ENGINE_COMPONENT(UIGunUpgradeWidgetSoundPlayer, (Component), (_widget))
};

} // namespace player
