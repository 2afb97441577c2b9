/*
 * Shows a reward as locked or unlocked by tinting its picture black or white and swapping two sets
 * of objects. The weapon version applies that state first, then loads the gun's stats and icon.
 */
#include "meta/fillbox/ui_skin_fillbox_view.h"

#include "foundation/views/ui_weapon_skin_icon.h"
#include "meta/skins/skin.h"
#include "meta/skins/weapon_skin.h"
#include "player/upgrade_widgets/ui_gun_upgrade_info_view.h"
#include "ui/widgets/ui_skin_view.h"

namespace meta {

namespace {

constexpr float UNLOCK_DURATION = 0.5f;

} // namespace

ENGINE_REGISTER(UISkinFillboxView)
ENGINE_REGISTER(UIWeaponSkinFillboxView)

void UISkinFillboxView::SetSkin(Ref<ISkin>, bool isLocked) { SetLockedState(isLocked); }

void UISkinFillboxView::SetLockedState(bool isLocked) { isLocked ? Lock() : Unlock(true); }

void UISkinFillboxView::Lock() {
    _skinView->SetColor(Color::Black, 0);
    ShowObjects(true);
}

void UISkinFillboxView::Unlock(bool immediately) {
    // The swap is handed to the colour change as a callback, whereas Lock swaps the objects
    // directly.
    _skinView->SetColor(Color::White, immediately ? 0 : UNLOCK_DURATION, {this, [this] { ShowObjects(false); }});
}

void UISkinFillboxView::ShowObjects(bool isLocked) {
    for (const Ref<GameObject>& object : _lockedOnlyObjects) object->SetActive(isLocked);
    for (const Ref<GameObject>& object : _unlockedOnlyObjects) object->SetActive(!isLocked);
}

void UIWeaponSkinFillboxView::SetSkin(Ref<ISkin> reward, bool isLocked) {
    UISkinFillboxView::SetSkin(reward, isLocked);
    const Ref<WeaponSkin> weapon = reward.As<WeaponSkin>();
    // A reward of another kind changes the locked state only; the icon and stats stay as they
    // were.
    if (!weapon) return;
    _upgradeInfoView->ChangeGun(weapon->GunId(), false);
    // The skin view here must be a UIWeaponSkinIcon: a reference cast throws std::bad_cast for
    // anything else.
    dynamic_cast<foundation::UIWeaponSkinIcon&>(SkinView()).LoadIcon(*weapon);
}

} // namespace meta
