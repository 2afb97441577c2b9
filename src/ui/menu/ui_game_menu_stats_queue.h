#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "player/weapons/weapon_id.h"
#include "prelude.h"

namespace engine {
class UIView;
} // namespace engine

namespace meta {
class SkinSystem;
} // namespace meta

namespace player {
class GunUpgradesController;
class GunsUpgradesController;
} // namespace player

namespace ui {

class UIGameMenuWeaponUpgrade;
class UIUpgradeStatTextViewsPool;

/// Floats up what an upgrade bought in the menu has changed, one stat after another.
class UIGameMenuStatsQueue final : public Component {
public:
    /// A text for each change that is not zero. A negative `reloadSeconds` is a faster reload.
    static std::vector<std::string> DescribeChanges(float damage, float reloadSeconds, int ammo);

    /// The skins are not needed: the upgrade controller knows the gun.
    void Construct(meta::SkinSystem& skinSystem, player::GunsUpgradesController& gunsUpgradesController,
                   UIUpgradeStatTextViewsPool& statsPool);
    void Validate() const override;

private:
    void OnCreate() override;
    // More than the handler goes: a panel switched off while shown loses its routine with it, and an upgrade it
    // still heard would queue texts that nothing shows.
    void OnDisable() override { StopFollowing(); }
    void OnShowStarted();
    void StopFollowing();
    void FollowGun(player::EWeaponId gunId);
    void OnGunIdChanged();
    void OnUpgraded();
    Routine ShowStatsRoutine();

    Ref<UIView> _view;
    Ref<UIGameMenuWeaponUpgrade> _gunUpgradeMenu;
    float _delayBetweenStats = 1;

    Ref<player::GunsUpgradesController> _gunsUpgradesController;
    Ref<UIUpgradeStatTextViewsPool> _statsPool;
    Ref<player::GunUpgradesController> _gunUpgradeController;
    std::vector<std::string> _stats;
    RoutineHandle _showStatsRoutine;
    float _lastShownTime = 0;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameMenuStatsQueue, (Component), (_view, _gunUpgradeMenu, _delayBetweenStats))
};

} // namespace ui
