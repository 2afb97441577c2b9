#pragma once

#include "prelude.h"
#include "ui/hud/player_gun_follower.h"

namespace engine {
class Text;
} // namespace engine

namespace player {
class WeaponClip;
} // namespace player

namespace ui {

/// Shows the rounds left in a magazine that holds more than one.
class UIBulletsAmountView final : public Component {
public:
    void Construct(game::PlayerSpawner& playerSpawner);
    void Validate() const override;

private:
    void OnStart() override;
    void OnGunChanged();
    void ShowAmount(int amount);

    Ref<GameObject> _object;
    Ref<Text> _amountText;

    Ref<game::PlayerSpawner> _playerSpawner;
    PlayerGunFollower _player;
    Ref<player::WeaponClip> _clip;

    ENGINE_COMPONENT(UIBulletsAmountView, (Component), (_object, _amountText))
};

} // namespace ui
