/*
 * Follows the upgrades of one gun and passes each change to a set of widgets. ChangeGun subscribes
 * to the gun's controller and shows its state at once; later upgrades arrive through OnUpgraded
 * and are animated. Construct must run before ChangeGun is given a real gun.
 */
#include "player/upgrade_widgets/ui_gun_upgrade_info_view.h"

#include "player/upgrade_widgets/ui_base_gun_upgrade_widget.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/weapon_id.h"

namespace player {

ENGINE_REGISTER(UIGunUpgradeInfoView)

void UIGunUpgradeInfoView::Construct(GunsUpgradesController& gunsUpgradesController) {
    _gunsUpgradesController = gunsUpgradesController;
}

void UIGunUpgradeInfoView::Validate() const { Require(!_widgets.empty(), "_widgets is empty"); }

void UIGunUpgradeInfoView::ChangeGun(EWeaponId gunId, bool isAvailable) {
    // Drops the old subscription first, or upgrades of the previous gun would still reach the
    // widgets.
    StopFollowing();
    _isAvailable = isAvailable;
    if (gunId == EWeaponId::NONE) return;
    _gunUpgradesController = _gunsUpgradesController->GetUpgradeController(gunId);
    _gunUpgradesController->Upgraded.Add(this, &UIGunUpgradeInfoView::OnUpgraded);
    ChangeUpgrade(*_gunUpgradesController, isAvailable, true);
}

void UIGunUpgradeInfoView::ChangeUpgrade(GunUpgradesController& controller, bool isAvailable, bool immediately) {
    // Ends the sequence of an earlier upgrade, which would otherwise go on moving the widgets
    // against the new state.
    Tween::Kill(this);
    if (immediately) {
        for (const auto& widget : _widgets) widget->ChangeController(controller, isAvailable);
        return;
    }
    // The widgets share one sequence owned by this view, so a single Kill stops it.
    const Tween sequence = Tween::Sequence(this);
    for (const auto& widget : _widgets) widget->ChangeController(controller, isAvailable, sequence);
}

// Only the animation stops; the subscription lasts until ChangeGun or OnDestroy.
void UIGunUpgradeInfoView::OnDisable() { Tween::Kill(this); }

void UIGunUpgradeInfoView::OnUpgraded() { ChangeUpgrade(*_gunUpgradesController, _isAvailable, false); }

void UIGunUpgradeInfoView::StopFollowing() {
    if (_gunUpgradesController) _gunUpgradesController->Upgraded.RemoveAll(this);
    _gunUpgradesController = nullptr;
}

} // namespace player
