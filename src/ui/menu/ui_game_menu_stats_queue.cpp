/*
 * Turns each upgrade of the followed gun into short texts and spawns them one at a time. While the
 * view is shown, it listens to the upgrade menu for the current gun and to that gun's controller
 * for upgrades. An upgrade is compared with the one before it, the differences are queued, and a
 * routine drains the queue. The end of a hide, or a disable, drops the queue and both
 * subscriptions.
 */
#include "ui/menu/ui_game_menu_stats_queue.h"

#include "engine/core/format.h"
#include "engine/ui/views/ui_view.h"
#include "foundation/math/values_beautifier.h"
#include "meta/skins/skin_system.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/configs/weapon_config.h"
#include "ui/menu/ui_game_menu_weapon_upgrade.h"
#include "ui/menu/ui_upgrade_stat_text_views_pool.h"

namespace ui {

ENGINE_REGISTER(UIGameMenuStatsQueue)

std::vector<std::string> UIGameMenuStatsQueue::DescribeChanges(float damage, float reloadSeconds, int ammo) {
    std::vector<std::string> texts;
    const auto describe = [&texts](std::string_view pattern, float change, float (*beautify)(float)) {
        // For damage 5, reload -0.4 and ammo 0, the result is a plus text for damage and a minus
        // text for reload, and none for ammo.
        if (Math::Approximately(change, 0)) return;
        texts.push_back(Format(pattern, change > 0 ? "+" : "-", beautify(std::abs(change))));
    };
    describe("{0}{1} DAMAGE", damage, foundation::ValuesBeautifier::BeautifyDamage);
    describe("{0}{1}s RELOAD", reloadSeconds, foundation::ValuesBeautifier::BeautifyReloadingSpeedMultiplier);
    describe("{0}{1} AMMO", static_cast<float>(ammo), foundation::ValuesBeautifier::BeautifyAmmoSize);
    return texts;
}

void UIGameMenuStatsQueue::Construct(meta::SkinSystem&, player::GunsUpgradesController& gunsUpgradesController,
                                     UIUpgradeStatTextViewsPool& statsPool) {
    _gunsUpgradesController = gunsUpgradesController;
    _statsPool = statsPool;
}

void UIGameMenuStatsQueue::Validate() const {
    Require(_view && _gunUpgradeMenu, "_view or _gunUpgradeMenu is missing");
}

void UIGameMenuStatsQueue::OnCreate() {
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UIGameMenuStatsQueue::OnShowStarted);
    _viewEventsHandler->HideStarted.Add(this, [this] { _statsPool->DespawnAllActiveObjects(); });
    _viewEventsHandler->HideFinished.Add(this, &UIGameMenuStatsQueue::StopFollowing);
}

void UIGameMenuStatsQueue::OnShowStarted() {
    // A view that turns round while hiding never finishes hiding.
    StopFollowing();
    _gunUpgradeMenu->GunIdChanged.Add(this, &UIGameMenuStatsQueue::OnGunIdChanged);
    // The menu may have raised its event before this subscription, so the current gun is read
    // directly once.
    OnGunIdChanged();
}

// Runs before each show as well as after a hide and on disable, so it has to work when nothing is
// being followed.
void UIGameMenuStatsQueue::StopFollowing() {
    if (_gunUpgradeMenu) _gunUpgradeMenu->GunIdChanged.RemoveAll(this);
    _showStatsRoutine.Stop();
    _stats.clear();
    FollowGun(player::EWeaponId::NONE);
}

void UIGameMenuStatsQueue::OnGunIdChanged() { FollowGun(_gunUpgradeMenu->GunId()); }

// Leaves the former controller first, so at most one gun is heard and following the same gun again
// does not queue its texts twice.
void UIGameMenuStatsQueue::FollowGun(player::EWeaponId gunId) {
    if (_gunUpgradeController) _gunUpgradeController->Upgraded.RemoveAll(this);
    _gunUpgradeController = nullptr;
    if (gunId == player::EWeaponId::NONE) return;
    _gunUpgradeController = _gunsUpgradesController->GetUpgradeController(gunId);
    _gunUpgradeController->Upgraded.Add(this, &UIGameMenuStatsQueue::OnUpgraded);
}

void UIGameMenuStatsQueue::OnUpgraded() {
    const player::GunUpgradeConfig* before =
        _gunUpgradeController->GetUpgrade(_gunUpgradeController->CurrentUpgradeIndex() - 1);
    // With no earlier upgrade there is nothing to compare with, so no text is queued.
    if (!before) return;
    const player::WeaponConfig& gun = _gunUpgradeController->GunConfig();
    const float duration = gun.GetReloadingDuration();
    const float damage = gun.GetBulletConfig().Damage() - before->Damage();
    // The time is the duration divided by the speed multiplier. A duration of 2 whose multiplier
    // goes from 1 to 1.25 gives 1.6 - 2 = -0.4.
    const float reload =
        duration / gun.ReloadingConfig().ReloadingSpeedMult() - duration / before->ReloadingSpeedMult();
    const int ammo = gun.MagazineConfig().MagazineSize() - before->MagazineSize();

    for (std::string& text : DescribeChanges(damage, reload, ammo)) _stats.push_back(std::move(text));
    // A running routine also shows texts added meanwhile, as it checks the queue again after each
    // one. A second routine would break the spacing.
    if (!_showStatsRoutine) _showStatsRoutine = StartRoutine(ShowStatsRoutine());
}

Routine UIGameMenuStatsQueue::ShowStatsRoutine() {
    while (!_stats.empty()) {
        // The last time is kept in a field, so the spacing holds between routines too: shown at 10
        // with a delay of 1, the next text at 10.4 waits 0.6 seconds.
        const float wait = _lastShownTime + _delayBetweenStats - Time::Now();
        if (wait > 0) co_await Seconds(wait);
        _statsPool->Spawn(_stats.front(), GetTransform());
        _stats.erase(_stats.begin());
        _lastShownTime = Time::Now();
    }
}

} // namespace ui
