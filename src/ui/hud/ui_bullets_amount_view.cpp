#include "ui/hud/ui_bullets_amount_view.h"

#include "engine/ui/text/text.h"
#include "game/flow/player_spawner.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace ui {

ENGINE_REGISTER(UIBulletsAmountView)

void UIBulletsAmountView::Construct(game::PlayerSpawner& playerSpawner) { _playerSpawner = playerSpawner; }

void UIBulletsAmountView::Validate() const { Require(_object && _amountText, "_object or _amountText is missing"); }

void UIBulletsAmountView::OnStart() {
    _player.GunChanged.Add(this, &UIBulletsAmountView::OnGunChanged);
    // The gun already in the actor's hands is counted at once: waiting for the next change would leave the counter
    // wrong for the whole of a level that is played with one gun.
    _player.Start(*_playerSpawner);
}

void UIBulletsAmountView::OnGunChanged() {
    if (_clip) _clip->AmmoCountChanged.RemoveAll(this);
    _clip = nullptr;
    const Ref<player::Weapon> gun = _player.Gun();
    const bool hasCounter =
        gun && gun->Config().MagazineConfig().EnableAmmo() && gun->Config().MagazineConfig().MagazineSize() > 1;
    _object->SetActive(hasCounter);
    if (!hasCounter) return;

    _clip = gun->Clip();
    _clip->AmmoCountChanged.Add(this, &UIBulletsAmountView::ShowAmount);
    ShowAmount(_clip->MagazineSize());
}

void UIBulletsAmountView::ShowAmount(int amount) { _amountText->SetText(std::to_string(amount)); }

} // namespace ui
