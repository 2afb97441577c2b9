#include "meta/weapon_panel/ui_weapon_config_store_view.h"

#include "analytics/currencies/currencies_analytics.h"
#include "analytics/items/collector_analytics.h"
#include "analytics/upgrades/guns_upgrades_analytics.h"
#include "engine/core/format.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "meta/economy/currencies_keys.h"
#include "meta/offer_views/ui_short_of_cash_offer_view.h"
#include "meta/skins/catalog.h"
#include "meta/skins/skin.h"
#include "meta/skins/skin_filter.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"
#include "meta/weapon_panel/ui_weapon_store_button.h"
#include "player/upgrade_widgets/ui_gun_upgrade_info_view.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "services/advertising/advertisement.h"

namespace meta {

namespace {

// Each is both a video's placement and the reason for spending.
constexpr std::string_view GUN_UNLOCK = "gun_unlock";
constexpr std::string_view GUN_UPGRADE = "gun_upgrade";
constexpr std::string_view WEAPON_ITEM = "weapon";
constexpr std::string_view UPGRADE_ITEM = "upgrade";
constexpr int AD_COST = 1;
constexpr float DOUBLE_TAP_SECONDS = 0.3f;

} // namespace

using analytics::ECostType;
using analytics::CollectorAnalytics::TrackItemReceive;
using analytics::GunsUpgradesAnalytics::TrackUpgradeItemReceive;

ENGINE_REGISTER(UIWeaponConfigStoreView)

void UIWeaponConfigStoreView::Construct(Store& store, SkinSystem& skinSystem,
                                        player::GunsUpgradesController& gunsUpgradesController,
                                        foundation::CurrenciesController& currencies,
                                        services::Advertisement& advertisement, SkinState& skinState,
                                        UIShortOfCashOfferView& shortOfCashOfferView) {
    _store = store;
    _skinSystem = skinSystem;
    _gunsUpgradesController = gunsUpgradesController;
    _softCurrencyController = currencies.GetCurrency(CurrenciesKeys::SOFT);
    _advertisement = advertisement;
    _skinState = skinState;
    _shortOfCashOfferView = shortOfCashOfferView;
    shortOfCashOfferView.Closed.Add(this, [this] { _shortOfCashOfferView->HideView(); });
    _unlockButton->Init(*_softCurrencyController);
    _upgradeButton->Init(*_softCurrencyController);
}

void UIWeaponConfigStoreView::OnCreate() {
    _unlockButton->SoftClicked.Add(this, &UIWeaponConfigStoreView::OnUnlockSoftButtonClicked);
    _unlockButton->AdClicked.Add(this, &UIWeaponConfigStoreView::OnUnlockAdButtonClicked);
    _upgradeButton->SoftClicked.Add(this, &UIWeaponConfigStoreView::OnUpgradeSoftButtonClicked);
    _upgradeButton->AdClicked.Add(this, &UIWeaponConfigStoreView::OnUpgradeAdButtonClicked);
}

void UIWeaponConfigStoreView::OnEnable() {
    _skinSystem->SkinUpdated.Add(this, &UIWeaponConfigStoreView::OnSkinUpdated);
    _store->SelectedChanged.Add(this, &UIWeaponConfigStoreView::OnSelectionChanged);
    _advertisement->RewardedLoaded.Add(this, &UIWeaponConfigStoreView::CheckAdRewardedAvailable);
    _softCurrencyController->Changed.Add(this, &UIWeaponConfigStoreView::CheckButtonsAvailable);
}

void UIWeaponConfigStoreView::OnDisable() {
    _skinSystem->SkinUpdated.RemoveAll(this);
    _store->SelectedChanged.RemoveAll(this);
    _advertisement->RewardedLoaded.RemoveAll(this);
    _softCurrencyController->Changed.RemoveAll(this);
    Follow(nullptr);
}

void UIWeaponConfigStoreView::ChangeWeaponSkin(player::EWeaponId weaponId, bool isAvailable) {
    _isAvailable = isAvailable;
    _upgradeInfoView->ChangeGun(weaponId, isAvailable);
    Follow(weaponId == player::EWeaponId::NONE ? nullptr : &_gunsUpgradesController->GetUpgradeController(weaponId));
}

void UIWeaponConfigStoreView::ChangeWeaponSkin(WeaponSkin& weaponSkin) {
    _currentSkin = weaponSkin;
    ChangeWeaponSkin(weaponSkin.GunId(), _skinState->IsAvailable(weaponSkin));
}

void UIWeaponConfigStoreView::ShowShortOfCashView(int amount) { _shortOfCashOfferView->Show(amount); }

void UIWeaponConfigStoreView::OnSelectionChanged(ISkin& skin) {
    if (WeaponSkin* weapon = skin.Cast<WeaponSkin>()) ChangeWeaponSkin(*weapon);
}

void UIWeaponConfigStoreView::OnSkinUpdated(Catalog&, ISkin& skin) {
    // Showing the same thing again would cut an upgrade's animation short.
    if (&skin == _currentSkin && _skinState->IsAvailable(skin) != _isAvailable) ChangeWeaponSkin(*_currentSkin);
}

void UIWeaponConfigStoreView::OnUpgraded() {
    if (!_isAvailable) return;
    CheckButtonsAvailable();
    const player::EWeaponId weaponId = _gunUpgradeController->Id();
    for (const Ref<ISkin>& skin : _skinSystem->GetSkins(EAvailability::Available)) {
        const WeaponSkin* weapon = skin->Cast<WeaponSkin>();
        if (weapon && weapon->GunId() == weaponId) return _skinState->SetCurrent(*skin, true, true);
    }
    Log::Warning("UIWeaponConfigStoreView->TryGetWeaponSkin: Skin not found weaponId='{}'", EnumName(weaponId));
}

void UIWeaponConfigStoreView::Follow(Ref<player::GunUpgradesController> controller) {
    if (_gunUpgradeController) _gunUpgradeController->Upgraded.RemoveAll(this);
    _gunUpgradeController = controller;
    if (controller) controller->Upgraded.Add(this, &UIWeaponConfigStoreView::OnUpgraded);
    CheckButtonsAvailable();
}

void UIWeaponConfigStoreView::CheckButtonsAvailable() {
    _unlockButton->SetActive(_gunUpgradeController && !_isAvailable && _unlockButton->Setup(*_gunUpgradeController));
    _upgradeButton->SetActive(_gunUpgradeController && _isAvailable && _upgradeButton->Setup(*_gunUpgradeController));
    if (_gunUpgradeController) CheckAdRewardedAvailable();
}

void UIWeaponConfigStoreView::CheckAdRewardedAvailable() {
    _unlockButton->SetAdButtonInteractable(_advertisement->IsRewardedAvailable());
    _upgradeButton->SetAdButtonInteractable(_advertisement->IsRewardedAvailable());
}

void UIWeaponConfigStoreView::SetButtonsEnabled(bool isEnabled) {
    _unlockButton->SetButtonsEnabled(isEnabled);
    _upgradeButton->SetButtonsEnabled(isEnabled);
}

bool UIWeaponConfigStoreView::TryBeginDeal() {
    // A deal puts the button of the next one under the finger.
    if (!_gunUpgradeController || Time::UnscaledNow() < _nextDealTime) return false;
    _nextDealTime = Time::UnscaledNow() + DOUBLE_TAP_SECONDS;
    return true;
}

void UIWeaponConfigStoreView::OnUnlockSoftButtonClicked() {
    const auto* level = TryBeginDeal() ? _gunUpgradeController->GetCurrentUpgrade() : nullptr;
    if (!level) return;
    const int price = level->Price();
    if (!_softCurrencyController->IsEnough(static_cast<float>(price))) {
        return ShowShortOfCashView(Math::TruncateToInt(static_cast<float>(price) - _softCurrencyController->Amount()));
    }
    if (!CanPay(price) || !TryUnlockSkin(_currentSkin)) return;
    const std::string itemId = ToLower(_currentSkin->Id());
    TrackItemReceive(itemId, WEAPON_ITEM, price, ECostType::SOFT, _placement, SoftBalance());
    Spend(price, GUN_UNLOCK, WEAPON_ITEM, itemId);
}

void UIWeaponConfigStoreView::OnUnlockAdButtonClicked() {
    if (!TryBeginDeal()) return;
    const auto unlock = [this, skin = _currentSkin] {
        if (!TryUnlockSkin(skin)) return;
        TrackItemReceive(ToLower(skin->Id()), WEAPON_ITEM, AD_COST, ECostType::ADS, _placement, SoftBalance());
    };
    ShowRewarded(GUN_UNLOCK, {this, unlock});
}

void UIWeaponConfigStoreView::OnUpgradeSoftButtonClicked() {
    if (!TryBeginDeal()) return;
    player::GunUpgradesController& controller = *_gunUpgradeController;
    const auto* next = controller.GetUpgrade(controller.CurrentUpgradeIndex() + 1);
    if (!next || !CanPay(next->Price()) || !controller.TryUpgrade(CurrenciesKeys::CURRENCY_SOFT, _placement)) return;
    TrackUpgradeItemReceive(controller.Id(), UPGRADE_ITEM, next->Price(), ECostType::SOFT, _placement, SoftBalance());
    Spend(next->Price(), GUN_UPGRADE, UPGRADE_ITEM, ToLower(EnumName(controller.Id())));
}

void UIWeaponConfigStoreView::OnUpgradeAdButtonClicked() {
    if (!TryBeginDeal()) return;
    if (_gunUpgradeController->IsFullUpgraded()) {
        return Log::Warning("UIWeaponConfigStoreView->TryUpgradeByAd->' weaponId = [{}] was maximum upgraded",
                            EnumName(_gunUpgradeController->Id()));
    }
    const auto upgrade = [this, controller = _gunUpgradeController] {
        if (!controller->TryUpgrade(CurrenciesKeys::ADS_REWARDED, _placement)) return;
        TrackUpgradeItemReceive(controller->Id(), UPGRADE_ITEM, AD_COST, ECostType::ADS, _placement, SoftBalance());
    };
    ShowRewarded(GUN_UPGRADE, {this, upgrade});
}

bool UIWeaponConfigStoreView::TryUnlockSkin(Ref<WeaponSkin> skin) {
    if (!skin) return false;
    _skinState->SetAvailable(*skin, true, _placement);
    _skinState->SetCurrent(*skin);
    return true;
}

bool UIWeaponConfigStoreView::CanPay(int price) const {
    const auto amount = static_cast<float>(price);
    if (price == 0 || _softCurrencyController->CanSpend(amount)) return true;
    if (!_softCurrencyController->IsEnough(amount)) return false;
    Log::Error("UIWeaponConfigStoreView: a balance of {} cannot pay {} exactly, so nothing is bought",
               _softCurrencyController->ToString(), price);
    return false;
}

void UIWeaponConfigStoreView::Spend(int price, std::string_view reason, std::string_view itemType,
                                    std::string_view itemId) {
    const auto amount = static_cast<float>(price);
    analytics::CurrenciesAnalytics::TrackCurrencySpend(*_softCurrencyController, reason, _placement, amount, itemType,
                                                       itemId, 1);
    _softCurrencyController->TrySpend(amount, reason, _placement);
}

void UIWeaponConfigStoreView::ShowRewarded(std::string_view placementSuffix, Callback<> onWatched) {
    SetButtonsEnabled(false);
    const auto onEnded = [this, onWatched](bool isWatched) {
        SetButtonsEnabled(true);
        if (isWatched) onWatched();
        CheckAdRewardedAvailable();
    };
    _advertisement->TryShowRewardedVideo(fmt::format("{}/{}", _placement, placementSuffix), {this, onEnded});
}

int UIWeaponConfigStoreView::SoftBalance() const { return Math::CeilToInt(_softCurrencyController->Amount()); }

} // namespace meta
