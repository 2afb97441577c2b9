#pragma once

#include "player/upgrade_widgets/ui_base_gun_upgrade_widget.h"

namespace engine {
class Text;
} // namespace engine

namespace player {

/// Three figures of a gun, each in an optional text. It has no animation.
class UIBaseIndicatorsGunUpgradeWidget : public UIBaseGunUpgradeWidget {
public:
    using UIBaseGunUpgradeWidget::ChangeController;
    void ChangeController(GunUpgradesController& controller, bool isAvailable, Tween sequence) final;
    void SetActive(bool isActive) final;

protected:
    // An empty value hides its text.
    void ChangeDamage(const std::string& value);
    void ChangeReloadingSpeedMult(const std::string& seconds);
    void ChangeMagazineSize(const std::string& value);

private:
    Ref<Text> _damageText;
    Ref<Text> _reloadingSpeedMultText;
    Ref<Text> _magazineSizeText;

    ENGINE_COMPONENT(UIBaseIndicatorsGunUpgradeWidget, (UIBaseGunUpgradeWidget),
                     (_damageText, _reloadingSpeedMultText, _magazineSizeText))
};

/// The gun's damage, reload time and magazine as they are now.
class UICurrentIndicatorsGunUpgradeWidget final : public UIBaseIndicatorsGunUpgradeWidget {
public:
    using UIBaseIndicatorsGunUpgradeWidget::ChangeController;
    void ChangeController(GunUpgradesController& controller, bool isAvailable) override;

    ENGINE_COMPONENT(UICurrentIndicatorsGunUpgradeWidget, (UIBaseIndicatorsGunUpgradeWidget), ())
};

/// What the next upgrade would change.
class UINextIndicatorsGunUpgradeWidget final : public UIBaseIndicatorsGunUpgradeWidget {
public:
    using UIBaseIndicatorsGunUpgradeWidget::ChangeController;
    void ChangeController(GunUpgradesController& controller, bool isAvailable) override;

private:
    bool _isEnabled = false;

    ENGINE_COMPONENT(UINextIndicatorsGunUpgradeWidget, (UIBaseIndicatorsGunUpgradeWidget), (_isEnabled))
};

} // namespace player
