/*
 * Shows how many grades of a gun are complete and plays a particle effect on a star that has just
 * been filled. The filled count from the last show is kept in _currentGradeIndex, which is also
 * the index of the first empty star. An animated change compares it with the new count to decide
 * on the effect, then replaces it. The effect object is switched on for each play and off again
 * when the finish handler reports a stop.
 */
#include "player/upgrade_widgets/ui_grades_progress_gun_upgrade_widget.h"

#include "engine/render/particles/particle_system.h"
#include "foundation/effects/particles_finish_handler.h"
#include "player/upgrades/gun_upgrades_controller.h"

namespace player {

ENGINE_REGISTER(UIGradesProgressGunUpgradeWidget)

UIBaseProgressGunUpgradeWidget::Progress UIGradesProgressGunUpgradeWidget::GetGradeInfo(
    const GunUpgradesController& controller) {
    // A grade counts as filled once the next upgrade falls in another one. With grade index 2, the
    // count is 2 while the next upgrade is still in grade 2, and 3 when it is in grade 3.
    const int grade = controller.GetGradeIndex(controller.CurrentUpgradeIndex()).gradeIndex;
    const int nextGrade = controller.GetGradeIndex(controller.CurrentUpgradeIndex() + 1).gradeIndex;
    return {grade == nextGrade ? grade : grade + 1, controller.GradesCount()};
}

void UIGradesProgressGunUpgradeWidget::Validate() const {
    UIBaseProgressGunUpgradeWidget::Validate();
    Require(!_effectTransform || _effectParticleSystem, "the star effect needs _effectParticleSystem");
}

void UIGradesProgressGunUpgradeWidget::OnCreate() {
    if (_effectFinishHandler)
        _effectFinishHandler->Stopped.Add(this, &UIGradesProgressGunUpgradeWidget::OnEffectStopped);
}

void UIGradesProgressGunUpgradeWidget::OnDestroy() {
    if (_effectFinishHandler) _effectFinishHandler->Stopped.RemoveAll(this);
}

void UIGradesProgressGunUpgradeWidget::ShowUpgradeProgress(Progress progress) {
    _currentGradeIndex = progress.filled;
    UIBaseProgressGunUpgradeWidget::ShowUpgradeProgress(progress);
}

Tween UIGradesProgressGunUpgradeWidget::DOShowUpgradeProgress(Progress progress) {
    _currentGradeIndex = progress.filled;
    return UIBaseProgressGunUpgradeWidget::DOShowUpgradeProgress(progress);
}

void UIGradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller) {
    ShowUpgradeProgress(GetGradeInfo(controller));
}

void UIGradesProgressGunUpgradeWidget::ChangeUpgrades(GunUpgradesController& controller, Tween sequence) {
    // Must come before DOShowUpgradeProgress, which overwrites _currentGradeIndex and respawns the
    // markers whose position the effect needs.
    ShowEffectIfAvailable(controller, sequence);
    sequence.Insert(_delayBeforeAnimatedChanging, DOShowUpgradeProgress(GetGradeInfo(controller)));
}

void UIGradesProgressGunUpgradeWidget::ShowEffectIfAvailable(const GunUpgradesController& controller, Tween sequence) {
    const int firstEmpty = _currentGradeIndex;
    // The index is -1 until something has been shown, and equals the marker count when all stars
    // were filled already; neither has a star to play on.
    if (!_effectTransform || firstEmpty < 0 || firstEmpty >= std::ssize(Grades())) return;
    if (!controller.IsFullUpgraded() && firstEmpty == GetGradeInfo(controller).filled) return;
    const Vector3 star = Grades()[firstEmpty]->GetTransform().Position();
    // The position is captured by value, because the marker may be back in the pool when the call
    // runs.
    sequence.Insert(_delayBeforeAnimatedChanging, Tween::DelayedCall(this, 0, [this, star] { PlayEffect(star); }));
}

void UIGradesProgressGunUpgradeWidget::PlayEffect(Vector3 position) {
    _effectTransform->SetPosition(position);
    // Old particles are cleared before the object is switched on, so none show at the new place.
    _effectParticleSystem->Clear();
    _effectTransform->GetObject().SetActive(true);
    _effectParticleSystem->Play();
}

void UIGradesProgressGunUpgradeWidget::OnEffectStopped() {
    _effectParticleSystem->Clear();
    _effectTransform->GetObject().SetActive(false);
}

} // namespace player
