#include "player/upgrade_widgets/ui_upgrades_progress_gun_upgrade_widget.h"

#include "player/upgrades/gun_upgrades_controller.h"

namespace player {

namespace {

using Progress = UIBaseProgressGunUpgradeWidget::Progress;

/// The steps bought in the grade of the latest one.
Progress GetUpgradeInfo(const GunUpgradesController& controller) {
    const auto [grade, step] = controller.GetGradeIndex(controller.CurrentUpgradeIndex());
    return {step + 1, controller.GetGradeUpgradesCount(grade)};
}

/// The same in the grade of the step to come.
Progress GetNextUpgradeInfo(const GunUpgradesController& controller) {
    const auto [grade, step] = controller.GetGradeIndex(controller.CurrentUpgradeIndex() + 1);
    return {step, controller.GetGradeUpgradesCount(grade)};
}

bool IsLastUpgradeInGrade(const GunUpgradesController& controller) {
    const Progress progress = GetUpgradeInfo(controller);
    return progress.filled == progress.count;
}

bool NeedShowNextUpgradeProgress(const GunUpgradesController& controller) {
    return IsLastUpgradeInGrade(controller) && !controller.IsFullUpgraded();
}

} // namespace

ENGINE_REGISTER(UIUpgradesProgressGunUpgradeWidget)

void UIUpgradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller) {
    ShowUpgradeProgress(NeedShowNextUpgradeProgress(controller) ? GetNextUpgradeInfo(controller)
                                                                : GetUpgradeInfo(controller));
}

void UIUpgradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller, Tween sequence) {
    sequence.Join(DOShowUpgradeProgress(GetUpgradeInfo(controller)));
    if (NeedShowNextUpgradeProgress(controller)) sequence.Append(DOShowUpgradeProgress(GetNextUpgradeInfo(controller)));
    Upgraded(IsLastUpgradeInGrade(controller) ? Grade::Next : Grade::Current);
}

} // namespace player
