#include "meta/weapon_panel/ui_weapon_store_button.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currency_controller.h"
#include "player/upgrades/gun_upgrades_controller.h"

namespace meta {

ENGINE_REGISTER(UIUnlockWeaponStoreButton)
ENGINE_REGISTER(UIUpgradeWeaponStoreButton)

void UIWeaponStoreButton::Init(foundation::CurrencyController& softCurrency) { _softCurrencyController = softCurrency; }

void UIWeaponStoreButton::OnCreate() {
    _adButton->Clicked.Add(this, [this] { AdClicked(); });
    _softButton->Clicked.Add(this, [this] { SoftClicked(); });
}

void UIWeaponStoreButton::SetPrice(int price) { _priceText->SetText(Format(_priceFormat, price)); }

void UIWeaponStoreButton::SetPriceTextActive(bool isActive) { _priceText->GetObject().SetActive(isActive); }

void UIWeaponStoreButton::SetEnabled(bool isEnabled) {
    _adButton->SetEnabled(isEnabled);
    _softButton->SetEnabled(isEnabled);
}

void UIWeaponStoreButton::SetSoftButtonActive(bool isActive) { _softButton->GetObject().SetActive(isActive); }

void UIWeaponStoreButton::SetAdButtonActive(bool isActive) { _adButton->GetObject().SetActive(isActive); }

void UIWeaponStoreButton::SetSoftButtonInteractable(bool isInteractable) {
    _softButton->SetInteractable(isInteractable);
}

void UIWeaponStoreButton::SetAdButtonInteractable(bool isInteractable) { _adButton->SetInteractable(isInteractable); }

void UIWeaponStoreButton::SwitchToSoftButton() {
    SetSoftButtonActive(true);
    SetAdButtonActive(false);
}

void UIWeaponStoreButton::SwitchToAdButton() {
    SetSoftButtonActive(false);
    SetAdButtonActive(true);
}

void UIWeaponStoreButton::SwitchToSoftButton(std::optional<int> price, bool isInteractable) {
    SetPriceTextActive(price.has_value());
    if (price) SetPrice(*price);
    SetSoftButtonInteractable(isInteractable);
    SwitchToSoftButton();
}

bool UIWeaponStoreButton::IsPlayerHasSoft(int price) const {
    return _softCurrencyController->IsEnough(static_cast<float>(price));
}

bool UIUnlockWeaponStoreButton::Setup(const player::GunUpgradesController& controller) {
    const auto* level = controller.GetCurrentUpgrade();
    if (!level) return false;
    // A free step that no video unlocks either is sold for 0$: leaving the pair as it was would show the price of the
    // gun on display before, and sell this one for it.
    const int price = std::max(level->Price(), 0);
    _buttonAnimation->SetActive(price > 0);
    if (price == 0 && level->AvailableByAds()) {
        SwitchToAdButton();
    } else {
        SwitchToSoftButton(price, true);
    }
    return true;
}

bool UIUpgradeWeaponStoreButton::Setup(const player::GunUpgradesController& controller) {
    const auto* next = controller.GetUpgrade(controller.CurrentUpgradeIndex() + 1);
    _maxLevelText->GetObject().SetActive(!next);
    _titleText->GetObject().SetActive(next != nullptr);
    if (!next) {
        SwitchToSoftButton(std::nullopt, false);
        return true;
    }
    // Every case writes every part of the pair, the free step that no video unlocks included (sold for 0$), so that
    // nothing of the gun on display before stays on it.
    const int price = std::max(next->Price(), 0);
    const bool isAffordable = IsPlayerHasSoft(price);
    if (next->AvailableByAds() && (price == 0 || !isAffordable)) {
        SwitchToAdButton();
    } else {
        SwitchToSoftButton(price, isAffordable);
    }
    return true;
}

} // namespace meta
