/*
 * Offers a weapon skin for a video and tells the caller how it ended. Show stores the callback and
 * the skin before the view appears. A watched video reports true, and closing reports false.
 */
#include "meta/offer_views/ui_weapon_rent_offer_view.h"

#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/views/ui_weapon_skin_icon.h"
#include "meta/skins/weapon_skin.h"
#include "player/upgrade_widgets/ui_base_gun_upgrade_widget.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "services/advertising/advertisement.h"

namespace meta {

ENGINE_REGISTER(UIWeaponRentOfferView)

void UIWeaponRentOfferView::Construct(player::GunsUpgradesController& gunsUpgradesController) {
    _gunsUpgradesController = gunsUpgradesController;
}

void UIWeaponRentOfferView::SetupWeaponSkin(Ref<WeaponSkin> skin) {
    _currentWeaponSkin = skin;
    _weaponSkinIcon->ResetSprite();
    // Without a skin the icon stays cleared, and the stat widgets keep the controller they had.
    if (!skin) return;
    _weaponSkinIcon->LoadIcon(*skin);
    auto& controller = _gunsUpgradesController->GetUpgradeController(skin->GunId());
    for (const auto& widget : _statsInfoWidgets) widget->ChangeController(controller, false);
}

void UIWeaponRentOfferView::Show(Ref<WeaponSkin> skin, ResultCallback callback) {
    _resultCallback = std::move(callback);
    SetupWeaponSkin(skin);
    ShowView();
}

void UIWeaponRentOfferView::CloseView() {
    // Reported before the base raises Closed and runs its own callback.
    Report(false);
    UIAdOfferView::CloseView();
}

void UIWeaponRentOfferView::OnShowRewardCompleted(bool isSuccess) {
    UIAdOfferView::OnShowRewardCompleted(isSuccess);
    // A failed video reports nothing and leaves the screen open, with the ad button refreshed by
    // the base for another try. A success does not close the screen here either.
    if (isSuccess) Report(true);
}

void UIWeaponRentOfferView::Report(bool isWatched) {
    // A copy, since the receiver may show the screen again with another callback.
    const ResultCallback callback = _resultCallback;
    callback(_currentWeaponSkin, isWatched);
}

} // namespace meta
