/*
 * Follows the player's gun from the start of a show until the hide has finished or the component
 * is disabled. Each new gun goes to the upgrade panel first and then to the listeners of
 * GunIdChanged.
 */
#include "ui/menu/ui_game_menu_weapon_upgrade.h"

#include "engine/ui/views/ui_view.h"
#include "game/flow/player_spawner.h"
#include "meta/weapon_panel/ui_weapon_config_store_view.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace ui {

ENGINE_REGISTER(UIGameMenuWeaponUpgrade)

void UIGameMenuWeaponUpgrade::Construct(game::PlayerSpawner& playerSpawner) { _playerSpawner = playerSpawner; }

void UIGameMenuWeaponUpgrade::Validate() const { Require(_view && _upgradeView, "_view or _upgradeView is missing"); }

void UIGameMenuWeaponUpgrade::OnCreate() {
    _player.GunChanged.Add(this, &UIGameMenuWeaponUpgrade::OnGunChanged);
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, [this] { _player.Start(*_playerSpawner); });
    _viewEventsHandler->HideFinished.Add(this, [this] { _player.Stop(); });
}

void UIGameMenuWeaponUpgrade::OnGunChanged() {
    // With no gun in hand, the last id and the panel stay as they are.
    if (!_player.Gun()) return;
    // Stored before the event, because a listener may read GunId() while handling it.
    _gunId = _player.Gun()->Config().GunId();
    _upgradeView->ChangeWeaponSkin(_gunId, true);
    GunIdChanged(_gunId, true);
}

} // namespace ui
