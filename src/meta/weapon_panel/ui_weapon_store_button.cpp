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

void UIWeaponStoreButton::SetButtonsEnabled(bool isEnabled) {
    _adButton->SetEnabled(isEnabled);
    _softButton->SetEnabled(isEnabled);
}

void UIWeaponStoreButton::SetAdButtonInteractable(bool isInteractable) { _adButton->SetInteractable(isInteractable); }

void UIWeaponStoreButton::SwitchToSoftButton(std::optional<int> price, bool isInteractable) {
    _priceText->GetObject().SetActive(price.has_value());
    if (price) _priceText->SetText(Format(_priceFormat, *price));
    _softButton->SetInteractable(isInteractable);
    _softButton->GetObject().SetActive(true);
    _adButton->GetObject().SetActive(false);
}

void UIWeaponStoreButton::SwitchToAdButton() {
    _softButton->GetObject().SetActive(false);
    _adButton->GetObject().SetActive(true);
}

bool UIWeaponStoreButton::IsPlayerHasSoft(int price) const {
    return _softCurrencyController->IsEnough(static_cast<float>(price));
}

bool UIUnlockWeaponStoreButton::Setup(const player::GunUpgradesController& controller) {
    const auto* level = controller.GetCurrentUpgrade();
    if (!level) return false;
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
