/*
 * Keeps a row of bullet images in step with the held gun by following a chain of events. The
 * spawner announces an actor, the actor announces its gun, and the gun's clip announces each
 * change of its ammo count. At each link the listener on the old object is removed before the new
 * one is taken up, so only the current gun drives the display. The images are reused from gun to
 * gun, and their colours tell loaded rounds from spent ones.
 */
#include "player/hud/ui_weapon_info_view.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "foundation/assets/assets_loader.h"
#include "game/flow/player_spawner.h"
#include "player/actor/arms_actor.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"
#include "player/weapons/weapon_clip.h"

namespace player {

ENGINE_REGISTER(UIWeaponInfoView)

void UIWeaponInfoView::Construct(game::PlayerSpawner& playerSpawner) { _playerSpawner = playerSpawner; }

void UIWeaponInfoView::Validate() const {
    Require(GetComponent<CanvasGroup>(), "the view needs a CanvasGroup on its object");
    Require(m_AmmoDisplayer.BulletsLayoutGroup && m_AmmoDisplayer.BulletTemplateImg,
            "the view needs a BulletsLayoutGroup and a BulletTemplateImg");
}

void UIWeaponInfoView::SetAmmoIcon(Ref<Sprite> sprite) {
    // Every call brings a load of its own, so the earlier one is released even if the same sprite
    // comes again. OnDestroy releases the last.
    foundation::AssetsLoader::UnloadAsset(_loadedAmmoSprite);
    _loadedAmmoSprite = sprite;
    // A gun that shows no ammo gets no images built for it, so its magazine may outnumber them;
    // taking the smaller count keeps the index in range. Without a gun no image is touched.
    const int size = _gun ? Math::Min(_gun->Clip().MagazineSize(), static_cast<int>(std::ssize(_bulletImages))) : 0;
    for (int index = 0; index < size; ++index) {
        _bulletImages[index]->SetSprite(sprite);
        _bulletImages[index]->GetObject().SetActive(true);
    }
}

void UIWeaponInfoView::OnStart() {
    _playerSpawner->ActorSpawned.Add(this, &UIWeaponInfoView::OnActorSpawned);
    // An actor that spawned before this view started will not be announced again, so it is taken
    // up here.
    if (ArmsActor* actor = _playerSpawner->Actor()) OnActorSpawned(*actor);
}

void UIWeaponInfoView::OnDestroy() { foundation::AssetsLoader::UnloadAsset(_loadedAmmoSprite); }

void UIWeaponInfoView::OnActorSpawned(ArmsActor& actor) {
    if (_actor) _actor->GunChanged.RemoveAll(this);
    _actor = actor;
    actor.GunChanged.Add(this, &UIWeaponInfoView::OnGunChanged);
    // An actor that was given its gun before this view listened has raised GunChanged already: without showing that
    // gun now, the display would stay empty until the next change.
    if (Weapon* gun = actor.Gun()) OnGunChanged(*gun);
}

void UIWeaponInfoView::OnGunChanged(Weapon& gun) {
    // This comes before the early return below, so the old clip stops recolouring the images even
    // when the new gun shows no ammo. It also keeps a gun announced twice from being listened to
    // twice.
    if (_gun) _gun->Clip().AmmoCountChanged.RemoveAll(this);
    _gun = gun;
    const bool showsAmmo = gun.Config().MagazineConfig().EnableAmmo();
    GetComponent<CanvasGroup>()->SetAlpha(showsAmmo ? 1 : 0);
    if (!showsAmmo) return;
    // The images must exist before UpdateAmmoAmountUI runs, as it indexes them up to the magazine
    // size without a check.
    BuildBulletImages(gun.Clip().MagazineSize());
    gun.Clip().AmmoCountChanged.Add(this, &UIWeaponInfoView::UpdateAmmoAmountUI);
    UpdateAmmoAmountUI();
}

// The images are made once, enough for the largest magazine, and those past the held gun's magazine are hidden:
// making a set at every gun change would pile them up in the layout.
void UIWeaponInfoView::BuildBulletImages(int magazineSize) {
    const Image& original = *m_AmmoDisplayer.BulletTemplateImg;
    original.GetObject().SetActive(false);
    // With MaxMagSize at 30, a magazine of 12 makes 30 images and shows 12 of them; a later
    // magazine of 45 adds 15 more.
    while (std::ssize(_bulletImages) < Math::Max(m_AmmoDisplayer.MaxMagSize, magazineSize)) {
        _bulletImages.emplace_back(Instantiate(original, m_AmmoDisplayer.BulletsLayoutGroup->GetTransform()));
    }
    for (int index = 0; index < std::ssize(_bulletImages); ++index)
        _bulletImages[index]->GetObject().SetActive(index < magazineSize);
}

void UIWeaponInfoView::UpdateAmmoAmountUI() {
    if (!_gun) return;
    const int size = _gun->Clip().MagazineSize();
    const int count = _gun->Clip().CurrentAmmoCount();
    // The limit itself counts as low: at 30 percent, a magazine of 20 turns low at 6 rounds. With
    // 6 left, images 0 to 13 take the consumed colour and 14 to 19 the low one, so the row empties
    // from its start.
    const bool isLow = m_AmmoDisplayer.LowAmmoPercent / 100 * size >= count;
    const Color loaded = isLow ? m_AmmoDisplayer.LowAmmoBulletColor : m_AmmoDisplayer.NormalBulletColor;
    for (int index = 0; index < size; ++index)
        _bulletImages[index]->SetColor(index < size - count ? m_AmmoDisplayer.BulletConsumedColor : loaded);
}

} // namespace player
