#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "player/weapons/weapon_id.h"
#include "prelude.h"
#include "ui/hud/player_gun_follower.h"

namespace engine {
class UIView;
} // namespace engine

namespace meta {
class UIWeaponConfigStoreView;
} // namespace meta

namespace ui {

/// Points the menu's upgrade panel at the gun that the player holds.
class UIGameMenuWeaponUpgrade final : public Component {
public:
    /// The gun, and whether the player owns it, which is always so.
    Event<player::EWeaponId, bool> GunIdChanged;

    void Construct(game::PlayerSpawner& playerSpawner);
    void Validate() const override;

    player::EWeaponId GunId() const { return _gunId; }

private:
    void OnCreate() override;
    void OnDisable() override { _player.Stop(); }
    void OnGunChanged();

    Ref<UIView> _view;
    Ref<meta::UIWeaponConfigStoreView> _upgradeView;

    Ref<game::PlayerSpawner> _playerSpawner;
    PlayerGunFollower _player;
    player::EWeaponId _gunId = player::EWeaponId::NONE;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameMenuWeaponUpgrade, (Component), (_view, _upgradeView))
};

} // namespace ui
