#pragma once

#include "player/upgrade_widgets/ui_base_progress_gun_upgrade_widget.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace foundation {
class ParticlesFinishHandler;
} // namespace foundation

namespace player {

/// A star for each grade, filled once the grade's last step is bought.
class UIGradesProgressGunUpgradeWidget final : public UIBaseProgressGunUpgradeWidget {
public:
    static Progress GetGradeInfo(const GunUpgradesController& controller);

    void Validate() const override;

    // These two also remember the filled count, for the star effect of the next animated change.
    void ShowUpgradeProgress(Progress progress);
    Tween DOShowUpgradeProgress(Progress progress);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ChangeUpgrades(GunUpgradesController& controller) override;
    void ChangeUpgrades(GunUpgradesController& controller, Tween sequence) override;

    void ShowEffectIfAvailable(const GunUpgradesController& controller, Tween sequence);
    void PlayEffect(Vector3 position);
    void OnEffectStopped();

    float _delayBeforeAnimatedChanging = 0.3f;
    Ref<Transform> _effectTransform;
    Ref<ParticleSystem> _effectParticleSystem;
    Ref<foundation::ParticlesFinishHandler> _effectFinishHandler;
    /// The filled count last shown.
    int _currentGradeIndex = -1;

    ENGINE_COMPONENT(UIGradesProgressGunUpgradeWidget, (UIBaseProgressGunUpgradeWidget),
                     (_delayBeforeAnimatedChanging, _effectTransform, _effectParticleSystem, _effectFinishHandler))
};

} // namespace player
