#pragma once

#include "prelude.h"

#include <vector>

namespace player {

class GunUpgradesController;
class GunsUpgradesController;
class UIBaseGunUpgradeWidget;
enum class EWeaponId;

/// Keeps a set of widgets in step with the upgrades of one gun.
class UIGunUpgradeInfoView final : public Component {
public:
    void Construct(GunsUpgradesController& gunsUpgradesController);
    void Validate() const override;

    /// NONE only stops following: the widgets keep what they show.
    void ChangeGun(EWeaponId gunId, bool isAvailable);
    void ChangeUpgrade(GunUpgradesController& controller, bool isAvailable, bool immediately);

private:
    void OnDisable() override;
    void OnDestroy() override { StopFollowing(); }

    void OnUpgraded();
    void StopFollowing();

    std::vector<Ref<UIBaseGunUpgradeWidget>> _widgets;
    Ref<GunsUpgradesController> _gunsUpgradesController;
    Ref<GunUpgradesController> _gunUpgradesController;
    bool _isAvailable = false;

    ENGINE_COMPONENT(UIGunUpgradeInfoView, (Component), (_widgets))
};

} // namespace player
