/*
 * Shows the steps bought within the current grade, and moves on to the next grade's empty row once
 * the current one is full. The immediate change goes straight to the row that should remain, while
 * the animated one fills the current grade first. The animated change also raises Upgraded,
 * telling listeners whether the grade was completed.
 */
#include "player/upgrade_widgets/ui_upgrades_progress_gun_upgrade_widget.h"

#include "player/upgrades/gun_upgrades_controller.h"

namespace player {

ENGINE_REGISTER(UIUpgradesProgressGunUpgradeWidget)

UIBaseProgressGunUpgradeWidget::Progress UIUpgradesProgressGunUpgradeWidget::GetUpgradeInfo(
    const GunUpgradesController& controller) {
    const auto [grade, step] = controller.GetGradeIndex(controller.CurrentUpgradeIndex());
    // Steps count from 0, so step 2 in a grade of 3 upgrades gives 3 of 3.
    return {step + 1, controller.GetGradeUpgradesCount(grade)};
}

UIBaseProgressGunUpgradeWidget::Progress UIUpgradesProgressGunUpgradeWidget::GetNextUpgradeInfo(
    const GunUpgradesController& controller) {
    const auto [grade, step] = controller.GetGradeIndex(controller.CurrentUpgradeIndex() + 1);
    // The upgrade asked about isn't bought yet, so its step is the filled count as it stands: 0
    // when it opens a new grade.
    return {step, controller.GetGradeUpgradesCount(grade)};
}

bool UIUpgradesProgressGunUpgradeWidget::IsLastUpgradeInGrade(const GunUpgradesController& controller) {
    const Progress progress = GetUpgradeInfo(controller);
    return progress.filled == progress.count;
}

bool UIUpgradesProgressGunUpgradeWidget::NeedShowNextUpgradeProgress(const GunUpgradesController& controller) {
    // After the very last upgrade there is no next grade, so the full row stays.
    return IsLastUpgradeInGrade(controller) && !controller.IsFullUpgraded();
}

void UIUpgradesProgressGunUpgradeWidget::ShowNextUpgradeProgress(const GunUpgradesController& controller) {
    ShowUpgradeProgress(GetNextUpgradeInfo(controller));
}

Tween UIUpgradesProgressGunUpgradeWidget::DOShowNextUpgradeProgress(const GunUpgradesController& controller) {
    return DOShowUpgradeProgress(GetNextUpgradeInfo(controller));
}

void UIUpgradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller) {
    if (NeedShowNextUpgradeProgress(controller)) {
        ShowNextUpgradeProgress(controller);
    } else {
        ShowUpgradeProgress(GetUpgradeInfo(controller));
    }
}

void UIUpgradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller, Tween sequence) {
    sequence.Join(DOShowUpgradeProgress(GetUpgradeInfo(controller)));
    if (NeedShowNextUpgradeProgress(controller)) sequence.Append(DOShowNextUpgradeProgress(controller));
    // Raised as soon as the sequence is built, not when it ends. The last upgrade of all also
    // reports Next, since it completes its grade.
    Upgraded(IsLastUpgradeInGrade(controller) ? Grade::Next : Grade::Current);
}

} // namespace player
