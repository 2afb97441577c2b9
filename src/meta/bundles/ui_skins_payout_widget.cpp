/*
 * Fills an offer's gun slots from a product's payouts: the widget hands one skin id to each slot,
 * which finds the skin, takes its title from the gun's config and loads the icon if it has one.
 */
#include "meta/bundles/ui_skins_payout_widget.h"

#include <algorithm>

#include "engine/ui/text/text.h"
#include "foundation/views/ui_weapon_skin_icon.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "player/weapons/configs/guns_config.h"
#include "player/weapons/configs/weapon_config.h"
#include "services/purchases/iap_payouts_wrapper.h"

namespace meta {

ENGINE_REGISTER(UIOfferElement)
ENGINE_REGISTER(UIOfferWeaponElement)
ENGINE_REGISTER(UISkinsPayoutWidget)

void UIOfferElement::SetTitle(std::string_view title) { _title->SetText(title); }

void UIOfferWeaponElement::Construct(SkinSystem& skinSystem, player::GunsConfig& gunsConfig) {
    _skinSystem = skinSystem;
    _gunsConfig = gunsConfig;
}

void UIOfferWeaponElement::Init(std::string_view skinId) {
    // Null for an unknown id and also for a skin that is no gun.
    const Ref<WeaponSkin> skin = _skinSystem->GetSkinById(skinId).As<WeaponSkin>();
    if (!skin) return Log::Warning("An offer holds the unknown gun '{}'", skinId);
    SetTitle(_gunsConfig->GetGunConfig(skin->GunId()).AlternativeName());
    if (_weaponSkinIcon) _weaponSkinIcon->LoadIcon(*skin);
}

void UISkinsPayoutWidget::TryUpdateProductInfo(const services::IAPPayoutsWrapper& payouts) {
    if (payouts.skins.empty()) GetObject().SetActive(false);
    // The shorter list sets the limit: 3 guns fill 2 slots, and 1 gun leaves the second slot
    // untouched.
    for (size_t index = 0; index < std::min(payouts.skins.size(), _rewards.size()); ++index) {
        _rewards[index]->Init(payouts.skins[index]);
    }
}

} // namespace meta
