#pragma once

#include "player/upgrade_widgets/ui_base_progress_gun_upgrade_widget.h"

namespace player {

/// A mark for each step of the grade that the gun is working through.
class UIUpgradesProgressGunUpgradeWidget final : public UIBaseProgressGunUpgradeWidget {
public:
    /// Next is for the step that completes a grade.
    enum class Grade { Current, Next };

    /// Raised as the animation is set up.
    Event<Grade> Upgraded;

    /// The steps bought in the grade of the latest one.
    static Progress GetUpgradeInfo(const GunUpgradesController& controller);
    /// The same in the grade of the step to come.
    static Progress GetNextUpgradeInfo(const GunUpgradesController& controller);
    static bool IsLastUpgradeInGrade(const GunUpgradesController& controller);
    static bool NeedShowNextUpgradeProgress(const GunUpgradesController& controller);

    /// The empty bar of the grade to come.
    void ShowNextUpgradeProgress(const GunUpgradesController& controller);
    Tween DOShowNextUpgradeProgress(const GunUpgradesController& controller);

private:
    void ChangeUpgrades(GunUpgradesController& controller) override;
    void ChangeUpgrades(GunUpgradesController& controller, Tween sequence) override;

    ENGINE_COMPONENT(UIUpgradesProgressGunUpgradeWidget, (UIBaseProgressGunUpgradeWidget), ())
};

} // namespace player
