/*
 * Passes on the clicks of two buttons and offers a reload once the gun in hand has fired. SetActor
 * starts the tracking, and each change of gun moves the subscriptions from the old gun to the new
 * one. The end of firing may then show the reload button, and the start of a reload hides it.
 */
#include "ui/hud/ui_game_weapon_view.h"

#include "engine/ui/widgets/button.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace ui {

ENGINE_REGISTER(UIGameWeaponView)

void UIGameWeaponView::Validate() const { Require(_reloadButton && _aimButton, "a button is missing"); }

void UIGameWeaponView::OnCreate() {
    _reloadButton->Clicked.Add(this, [this] { ReloadButtonClicked(); });
    _aimButton->Clicked.Add(this, [this] { AimButtonClicked(); });
}

void UIGameWeaponView::SetActor(player::ArmsActor& actor) {
    if (_actor) _actor->GunChanged.RemoveAll(this);
    _actor = actor;
    actor.GunChanged.Add(this, &UIGameWeaponView::OnGunChanged);
    // The actor may already hold a gun. This call also drops the subscriptions to the previous
    // actor's gun, which _gun still refers to.
    OnGunChanged();
}

void UIGameWeaponView::ShowAimButton(bool isShown) { _aimButton->GetObject().SetActive(isShown); }

void UIGameWeaponView::OnGunChanged() {
    if (_gun) {
        _gun->Emitter().EmitEnded.RemoveAll(this);
        _gun->Clip().ReloadingStarted.RemoveAll(this);
    }
    _gun = _actor->Gun();
    if (!_gun) return;
    _gun->Emitter().EmitEnded.Add(this, &UIGameWeaponView::OnEmitEnded);
    _gun->Clip().ReloadingStarted.Add(this, &UIGameWeaponView::HideReloadButton);
}

void UIGameWeaponView::OnEmitEnded() {
    const player::WeaponClip& clip = _gun->Clip();
    // With a magazine of 30, the button shows at 29 rounds but not at 30. A magazine of 1 is left
    // out even when empty.
    if (clip.MagazineSize() != 1 && clip.CurrentAmmoCount() < clip.MagazineSize())
        _reloadButton->GetObject().SetActive(true);
}

void UIGameWeaponView::HideReloadButton() { _reloadButton->GetObject().SetActive(false); }

} // namespace ui
