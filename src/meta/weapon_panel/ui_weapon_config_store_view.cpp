/*
 * Runs the panel that sells the displayed gun or its next upgrade. A selection or skin update sets
 * the gun and its availability, which decide whether the unlock or the upgrade button is set up. A
 * press first passes TryBeginDeal; a soft currency deal then checks the balance, hands over the
 * goods, reports and charges, in that order, while a video deal hands over and reports once the
 * video has been watched. Upgrades, balance changes and newly loaded videos refresh the buttons.
 */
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

// A press accepted at 10.0 s holds off further deals until 10.3 s, so one at 10.2 s is dropped and
// one at 10.4 s goes through.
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
    // Held from injection to destruction, not from enabling to disabling, so the offer's closing
    // is handled while the panel is disabled too.
    shortOfCashOfferView.Closed.Add(this, &UIWeaponConfigStoreView::OnShortOfCashOfferViewClosed);
    _unlockButton->Init(*_softCurrencyController);
    _upgradeButton->Init(*_softCurrencyController);
}

void UIWeaponConfigStoreView::OnCreate() {
    _unlockButton->SoftClicked.Add(this, &UIWeaponConfigStoreView::OnUnlockSoftButtonClicked);
    _unlockButton->AdClicked.Add(this, &UIWeaponConfigStoreView::OnUnlockAdButtonClicked);
    _upgradeButton->SoftClicked.Add(this, &UIWeaponConfigStoreView::OnUpgradeSoftButtonClicked);
    _upgradeButton->AdClicked.Add(this, &UIWeaponConfigStoreView::OnUpgradeAdButtonClicked);
}

// These objects come from Construct, which therefore has to run before the panel is enabled.
void UIWeaponConfigStoreView::OnEnable() {
    _skinSystem->SkinUpdated.Add(this, &UIWeaponConfigStoreView::OnSkinUpdated);
    _store->SelectedChanged.Add(this, &UIWeaponConfigStoreView::OnSelectionChanged);
    _advertisement->RewardedLoaded.Add(this, &UIWeaponConfigStoreView::OnAdRewardedLoaded);
    _softCurrencyController->Changed.Add(this, &UIWeaponConfigStoreView::OnSoftAmountChanged);
}

void UIWeaponConfigStoreView::OnDisable() {
    _skinSystem->SkinUpdated.Remove(this, &UIWeaponConfigStoreView::OnSkinUpdated);
    _store->SelectedChanged.Remove(this, &UIWeaponConfigStoreView::OnSelectionChanged);
    _advertisement->RewardedLoaded.Remove(this, &UIWeaponConfigStoreView::OnAdRewardedLoaded);
    _softCurrencyController->Changed.Remove(this, &UIWeaponConfigStoreView::OnSoftAmountChanged);
    // _currentSkin is kept, so an update of that skin after the panel is enabled again brings its
    // gun back.
    _weaponId = player::EWeaponId::NONE;
    Unfollow();
    // Shown again, the panel offers nothing until it is given a gun.
    CheckButtonsAvailable(nullptr, _isAvailable);
}

void UIWeaponConfigStoreView::OnDestroy() {
    // The references are checked because they are null if the panel was never injected.
    if (_store) _store->SelectedChanged.Remove(this, &UIWeaponConfigStoreView::OnSelectionChanged);
    if (_shortOfCashOfferView)
        _shortOfCashOfferView->Closed.Remove(this, &UIWeaponConfigStoreView::OnShortOfCashOfferViewClosed);
    for (const Ref<UIWeaponStoreButton>& button : {_unlockButton, _upgradeButton}) {
        if (button) button->SoftClicked.RemoveAll(this);
        if (button) button->AdClicked.RemoveAll(this);
    }
}

void UIWeaponConfigStoreView::ChangeWeaponSkin(player::EWeaponId weaponId, bool isAvailable) {
    _weaponId = weaponId;
    _isAvailable = isAvailable;
    _upgradeInfoView->ChangeGun(weaponId, isAvailable);
    ChangeWeapon(weaponId, isAvailable);
}

// Follows the gun's upgrades and redraws the buttons without touching _weaponId or the info view,
// which is all that OnUpgraded needs. For NONE the controller stays null and both buttons end up
// hidden.
void UIWeaponConfigStoreView::ChangeWeapon(player::EWeaponId weaponId, bool isAvailable) {
    // Drops the old subscription first, so that setting the same gun again does not subscribe to
    // it twice.
    Unfollow();
    if (weaponId != player::EWeaponId::NONE) {
        _gunUpgradeController = _gunsUpgradesController->GetUpgradeController(weaponId);
        _gunUpgradeController->Upgraded.Add(this, &UIWeaponConfigStoreView::OnUpgraded);
    }
    CheckButtonsAvailable(_gunUpgradeController, isAvailable);
}

void UIWeaponConfigStoreView::Unfollow() {
    if (_gunUpgradeController) _gunUpgradeController->Upgraded.Remove(this, &UIWeaponConfigStoreView::OnUpgraded);
    _gunUpgradeController = nullptr;
}

void UIWeaponConfigStoreView::ChangeWeaponSkin(WeaponSkin& weaponSkin) {
    _currentSkin = weaponSkin;
    ChangeWeaponSkin(weaponSkin.GunId(), _skinState->IsAvailable(weaponSkin));
}

void UIWeaponConfigStoreView::ShowShortOfCashView(int amount) { _shortOfCashOfferView->Show(amount); }

void UIWeaponConfigStoreView::OnShortOfCashOfferViewClosed() { _shortOfCashOfferView->HideView(); }

void UIWeaponConfigStoreView::OnSelectionChanged(ISkin& skin) {
    // A skin of another kind leaves the panel as it is.
    if (WeaponSkin* weapon = skin.Cast<WeaponSkin>()) ChangeWeaponSkin(*weapon);
}

void UIWeaponConfigStoreView::OnSkinUpdated(Catalog&, ISkin& skin) {
    // Availability is read afresh on this path, so a skin that has just become available swaps the
    // unlock button for the upgrade button.
    if (&skin == _currentSkin) ChangeWeaponSkin(*_currentSkin);
}

void UIWeaponConfigStoreView::OnUpgraded(player::GunUpgradesController& controller, int, const std::string&,
                                         const std::string&) {
    if (controller.Id() != _weaponId || !_isAvailable) return;
    ReselectWeaponSkinAfterUpgrade(_weaponId, true);
    // Runs Setup again, so that the button reflects the level just reached.
    ChangeWeapon(_weaponId, _isAvailable);
}

void UIWeaponConfigStoreView::ReselectWeaponSkinAfterUpgrade(player::EWeaponId weaponId, bool force) {
    // The first available skin of the gun, in the order of GetSkins, becomes the current one.
    for (const Ref<ISkin>& skin : _skinSystem->GetSkins(EAvailability::Available)) {
        const WeaponSkin* weapon = skin->Cast<WeaponSkin>();
        if (weapon && weapon->GunId() == weaponId) return _skinState->SetCurrent(*skin, true, force);
    }
    Log::Warning("UIWeaponConfigStoreView->TryGetWeaponSkin: Skin not found weaponId='{}'", EnumName(weaponId));
}

void UIWeaponConfigStoreView::CheckButtonsAvailable(Ref<player::GunUpgradesController> controller, bool isAvailable) {
    // Both are hidden first, so at most one is shown afterwards, and none if there is no
    // controller or Setup returns false.
    _unlockButton->SetActive(false);
    _upgradeButton->SetActive(false);
    if (!controller) return;
    UIWeaponStoreButton& button = isAvailable ? *_upgradeButton : *_unlockButton;
    button.SetActive(button.Setup(*controller));
    CheckAdRewardedAvailable();
}

void UIWeaponConfigStoreView::CheckAdRewardedAvailable() {
    _unlockButton->SetAdButtonInteractable(_advertisement->IsRewardedAvailable());
    _upgradeButton->SetAdButtonInteractable(_advertisement->IsRewardedAvailable());
}

// All four buttons share one hold-off, so an accepted unlock also delays an upgrade. A refused
// press does not extend it.
bool UIWeaponConfigStoreView::TryBeginDeal() {
    // A deal puts the button of the next one under the finger.
    if (!_gunUpgradeController || Time::UnscaledNow() < _nextDealTime) return false;
    // Unscaled time keeps running when the game's time scale is zero, so a paused game does not
    // block the buttons.
    _nextDealTime = Time::UnscaledNow() + DOUBLE_TAP_SECONDS;
    return true;
}

void UIWeaponConfigStoreView::OnUnlockSoftButtonClicked() {
    // The unlock price is that of the gun's current upgrade level, whereas an upgrade costs the
    // price of the next one.
    const auto* level = TryBeginDeal() ? _gunUpgradeController->GetCurrentUpgrade() : nullptr;
    if (!level) return;
    const int price = level->Price();
    if (!_softCurrencyController->IsEnough(static_cast<float>(price))) {
        // With a price of 100 and a balance of 40.5 the shortfall of 59.5 is shown as 59, which
        // matches 100 less the 41 that SoftBalance reports.
        return ShowShortOfCashView(Math::TruncateToInt(static_cast<float>(price) - _softCurrencyController->Amount()));
    }
    TryUnlockBySoft(_weaponId, _currentSkin, price);
}

void UIWeaponConfigStoreView::TryUnlockBySoft(player::EWeaponId, Ref<WeaponSkin> skin, int price) {
    // The order matters: nothing is handed over unless the balance can pay, and nothing is charged
    // unless the skin was handed over.
    if (!CanPay(price) || !TryUnlockSkin(skin)) return;
    const std::string itemId = ToLower(skin->Id());
    // Reported ahead of Spend, so the balance in the event does not yet have this price taken off.
    TrackItemReceive(itemId, AnalyticsKeys::WEAPON, price, ECostType::SOFT, _placement, SoftBalance());
    Spend(price, CurrenciesKeys::SPEND_UNLOCK_REASON, AnalyticsKeys::WEAPON, itemId);
}

void UIWeaponConfigStoreView::OnUnlockAdButtonClicked() {
    if (!TryBeginDeal()) return;
    // Captures the skin shown at the time of the press, as another may be selected before the
    // video ends.
    const auto unlock = [this, skin = _currentSkin] {
        if (!TryUnlockSkin(skin)) return;
        TrackItemReceive(ToLower(skin->Id()), AnalyticsKeys::WEAPON, AnalyticsKeys::AD_WEAPON_UNLOCK_COST,
                         ECostType::ADS, _placement, SoftBalance());
    };
    ShowRewarded(AdsKeys::GUN_UNLOCK_PLACEMENT, {this, unlock});
}

void UIWeaponConfigStoreView::OnUpgradeSoftButtonClicked() {
    if (TryBeginDeal())
        TryUpgradeBySoft(_weaponId, *_gunUpgradeController, _gunUpgradeController->CurrentUpgradeIndex() + 1);
}

void UIWeaponConfigStoreView::TryUpgradeBySoft(player::EWeaponId weaponId, player::GunUpgradesController& controller,
                                               int upgradeIndex) {
    const auto* next = controller.GetUpgrade(upgradeIndex);
    // A missing next level, a balance that cannot pay or a refused upgrade each end the deal
    // before anything is reported or charged.
    if (!next || !CanPay(next->Price()) || !controller.TryUpgrade(CurrenciesKeys::CURRENCY_SOFT, _placement)) return;
    TrackUpgradeItemReceive(weaponId, AnalyticsKeys::WEAPON_UPGRADE, next->Price(), ECostType::SOFT, _placement,
                            SoftBalance());
    Spend(next->Price(), CurrenciesKeys::SPEND_UPGRADE_REASON, AnalyticsKeys::WEAPON_UPGRADE,
          ToLower(EnumName(weaponId)));
}

void UIWeaponConfigStoreView::OnUpgradeAdButtonClicked() {
    if (TryBeginDeal()) TryUpgradeByAd(_weaponId, _gunUpgradeController);
}

void UIWeaponConfigStoreView::TryUpgradeByAd(player::EWeaponId weaponId,
                                             Ref<player::GunUpgradesController> controller) {
    // The click handler cannot get here with null, because TryBeginDeal refuses a press without a
    // controller.
    if (!controller) throw std::invalid_argument("UIWeaponConfigStoreView->TryUpgradeByAd: gunUpgradesController");
    // Checked before the video, so that nobody watches one for an upgrade that does not exist.
    if (controller->IsFullUpgraded()) {
        return Log::Warning("UIWeaponConfigStoreView->TryUpgradeByAd->' weaponId = [{}] was maximum upgraded",
                            EnumName(weaponId));
    }
    // Holds its own gun id and controller, since disabling the panel or changing the gun replaces
    // the members in the meantime.
    const auto upgrade = [this, weaponId, controller] {
        // The upgrade can still be refused after the video, and then no receipt is reported.
        if (!controller->TryUpgrade(CurrenciesKeys::ADS_REWARDED, _placement)) return;
        TrackUpgradeItemReceive(weaponId, AnalyticsKeys::WEAPON_UPGRADE, AnalyticsKeys::AD_WEAPON_UPGRADE_COST,
                                ECostType::ADS, _placement, SoftBalance());
    };
    ShowRewarded(AdsKeys::UPGRADE_WEAPON_PLACEMENT, {this, upgrade});
}

bool UIWeaponConfigStoreView::TryUnlockSkin(Ref<WeaponSkin> skin) {
    // The one case of refusal; callers then neither report nor charge.
    if (!skin) return false;
    _skinState->SetAvailable(*skin, true, _placement);
    _skinState->SetCurrent(*skin, true, false);
    return true;
}

bool UIWeaponConfigStoreView::CanPay(int price) const {
    const auto amount = static_cast<float>(price);
    // A free item skips the currency's own check.
    if (price == 0 || _softCurrencyController->CanSpend(amount)) return true;
    // Being short is an ordinary outcome and is not logged. What remains is a balance that is
    // large enough but too coarse as a float: near 33,554,432, for example, subtracting 1 rounds
    // back to the same number.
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
    // The result is not looked at, so callers must have passed CanPay for the same price
    // beforehand.
    _softCurrencyController->TrySpend(amount, reason, _placement);
}

void UIWeaponConfigStoreView::ShowRewarded(std::string_view placementSuffix, Callback<> onWatched) {
    const auto setEnabled = [this](bool isEnabled) {
        _unlockButton->SetEnabled(isEnabled);
        _upgradeButton->SetEnabled(isEnabled);
    };
    // Both buttons are blocked while the video runs, so no second deal can start from them.
    setEnabled(false);
    const auto onEnded = [this, onWatched, setEnabled](bool isWatched) {
        setEnabled(true);
        // A video that was broken off gives nothing, but the buttons come back either way.
        if (isWatched) onWatched();
        // Asked again because the video just shown may have been the one that was ready.
        CheckAdRewardedAvailable();
    };
    // With a _placement of "shop", an unlock asks for "shop/gun_unlock". If no video starts, the
    // buttons are released here.
    if (!_advertisement->TryShowRewardedVideo(fmt::format("{}/{}", _placement, placementSuffix), {this, onEnded}))
        setEnabled(true);
}

// Rounds up, so a balance of 40.2 is reported as 41.
int UIWeaponConfigStoreView::SoftBalance() const { return Math::CeilToInt(_softCurrencyController->Amount()); }

} // namespace meta
