/*
 * Runs the win screen from show to hide. A show start takes a snapshot of the level number and the
 * fill box progress, then offers either a skin claim or a video that adds coins, never both. The
 * level's own reward is paid by whichever comes first: the end of the show, a continue, or the
 * start of the hide. Ad results return through ShowRewarded and ShowInterstitial, which lock the
 * buttons meanwhile and then run the action they were given. UpdateUnlockButtons picks the visible
 * buttons from the claim, the used-offer flag and the video's availability.
 */
#include "ui/results/ui_level_win_view.h"

#include "analytics/currencies/currencies_analytics.h"
#include "analytics/items/collector_analytics.h"
#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/record/unpaid_level_reward.h"
#include "game/screens/game_ui_config.h"
#include "meta/economy/economy_controller.h"
#include "meta/economy/ui_level_money_reward_view.h"
#include "meta/fillbox/fillbox.h"
#include "meta/fillbox/ui_skins_fillbox_view.h"
#include "meta/skins/skin_state.h"
#include "meta/skins/skin_system.h"
#include "meta/skins/weapon_skin.h"
#include "meta/store/store.h"
#include "player/upgrades/gun_upgrades_controller.h"
#include "player/upgrades/guns_upgrades_controller.h"
#include "player/weapons/configs/weapons_remote_configs.h"
#include "services/advertising/advertisement.h"

namespace ui {

namespace {

constexpr const char* PLACEMENT = "win_view";

} // namespace

ENGINE_REGISTER(UILevelWinView)

void UILevelWinView::Construct(services::Advertisement& advertisement, game::ILevelsSystem& levelsSystem,
                               meta::IFillbox& fillbox, meta::SkinSystem& skinSystem, meta::SkinState& skinState,
                               meta::EconomyController& economyController, foundation::CurrenciesController& currencies,
                               game::LevelsController& levelsController,
                               player::WeaponsRemoteConfigs& weaponsRemoteConfigs,
                               player::GunsUpgradesController& gunsUpgradesController, meta::Store& store,
                               game::GameUIConfig& gameUIConfig, game::UnpaidLevelReward& unpaidLevelReward) {
    _advertisement = advertisement;
    _levelsSystem = levelsSystem;
    _fillbox = fillbox;
    _skinSystem = skinSystem;
    _skinState = skinState;
    _economyController = economyController;
    _currencyController = currencies.GetCurrency("Soft");
    _levelsController = levelsController;
    _weaponsRemoteConfigs = weaponsRemoteConfigs;
    _gunsUpgradesController = gunsUpgradesController;
    _store = store;
    _gameUIConfig = gameUIConfig;
    _unpaidLevelReward = unpaidLevelReward;
}

void UILevelWinView::Validate() const {
    Require(_view && _viewFillbox && _levelMoneyView && _getMoneyWithAdsAmountText, "a part of the screen is missing");
    Require(_continueButton && _nextButton && _getMoneyWithAdsButton && _storeButton && _claimRegularGunButton &&
                _claimFreeGunButton,
            "a button is missing");
}

void UILevelWinView::OnCreate() {
    _continueButton->Clicked.Add(this, &UILevelWinView::ContinueGame);
    _nextButton->Clicked.Add(this, &UILevelWinView::ContinueGame);
    _getMoneyWithAdsButton->Clicked.Add(this, &UILevelWinView::OnGetMoneyWithAdsButtonClicked);
    _storeButton->Clicked.Add(this, &UILevelWinView::OnStoreButtonClicked);
    _claimRegularGunButton->Clicked.Add(this, &UILevelWinView::OnClaimRegularGunButtonClicked);
    _claimFreeGunButton->Clicked.Add(this, &UILevelWinView::OnClaimFreeGunButtonClicked);

    _viewEventsHandler.emplace(*_view);

    _viewEventsHandler->ShowStarted.Add(this, &UILevelWinView::OnShowStarted);
    // The usual moment of payment. ContinueGame and OnHideStarted call the same method, and the
    // due flag lets only the first of them pay.
    _viewEventsHandler->ShowFinished.Add(this, &UILevelWinView::PayLevelRewardOnce);
    _viewEventsHandler->HideStarted.Add(this, &UILevelWinView::OnHideStarted);
    _levelsSystem->LevelConfigChanged.Add(this, [this] { _viewFillbox->UpdateCurrentReward(false); });
    // The store button appears only when the bar has finished filling, not at the start of the
    // show.
    _viewFillbox->ProgressBarFillCompleted.Add(this, &UILevelWinView::UpdateStoreButtonActiveState);
}

// The fields are set before anything else because the calls below read them: the button layout
// needs _isMoneyByAdsUsed, and the claim and the store button need the progress. The one progress
// value serves the animation, the claim and the store button, so they agree within a show.
void UILevelWinView::OnShowStarted() {
    _isLevelRewardDue = true;
    _isMoneyByAdsUsed = false;
    _levelNumber = _levelsController->CurrentLevelNumber();
    _currentFillboxProgress = _fillbox->GetCurrentProgress();
    // Hidden before the progress animation starts, since one with nothing left to fill completes at once and may
    // show the button.
    _storeButton->GetObject().SetActive(false);
    _viewFillbox->UpdateCurrentReward(false);
    _viewFillbox->PlayProgressAnimation(_currentFillboxProgress);

    // Asked after UpdateCurrentReward, since the claim depends on the skin that the fill box view
    // currently holds.
    const EClaim claim = OfferedClaim();
    UpdateUnlockButtons(claim);
    if (claim == EClaim::None) {
        _levelMoneyView->Show(_economyController->GetLevelReward(_levelNumber));
        const int extra = _economyController->GetLevelWinWithAdReward(_levelNumber);
        _getMoneyWithAdsAmountText->SetText(Format(_getMoneyWithAdsAmountTextFormat, extra));
    } else {
        // With a claim on offer the money view is hidden, but the level reward is still paid by
        // PayLevelRewardOnce.
        _levelMoneyView->Hide();
    }

    SetButtonsEnabled(true);
    UpdateAdsButtonsInteractable();
    // Added on each show and removed in OnHideStarted. The two must stay paired, or the handler
    // would pile up from show to show or run for a hidden screen.
    _advertisement->RewardedLoaded.Add(this, &UILevelWinView::UpdateAdsButtonsInteractable);
}

void UILevelWinView::OnHideStarted() {
    // A screen that hides before its show finished (a quick tap, the store) would otherwise never pay the level.
    PayLevelRewardOnce();
    _advertisement->RewardedLoaded.Remove(this, &UILevelWinView::UpdateAdsButtonsInteractable);
}

void UILevelWinView::OnGetMoneyWithAdsButtonClicked() {
    ShowRewarded("win_view/currency_multiply", {this, &UILevelWinView::PayMultipliedReward});
}

void UILevelWinView::OnStoreButtonClicked() { _store->SelectSkin(_viewFillbox->CurrentSkin()); }

// The skin is claimed before ContinueGame, so whatever listens to ContinueClicked finds it already
// available and current. Neither step runs if the video wasn't watched.
void UILevelWinView::OnClaimRegularGunButtonClicked() {
    const auto claimAndContinue = [this] {
        ClaimSkin(true);
        ContinueGame();
    };
    ShowRewarded("win_view/gun_unlock", {this, claimAndContinue});
}

// The skin is granted before the interstitial is requested, so the claim doesn't depend on the ad.
// Only leaving the screen waits for it.
void UILevelWinView::OnClaimFreeGunButtonClicked() {
    ClaimSkin(false);
    ShowInterstitial("win_view/gun_free_unlock", {this, &UILevelWinView::ContinueGame});
}

void UILevelWinView::ContinueGame() {
    // The buttons work while the screen is still coming in, which is before the reward would be paid.
    PayLevelRewardOnce();
    SetButtonsEnabled(false);
    ContinueClicked();
}

void UILevelWinView::PayLevelRewardOnce() {
    // Reads and clears the flag in one step: if a tap on continue pays, the later ShowFinished and
    // HideStarted calls find false and return. It is cleared before the balance is asked, so a
    // refused payment isn't tried again during this show.
    if (!std::exchange(_isLevelRewardDue, false)) return;
    const int reward = _economyController->GetLevelReward(_levelNumber);
    // Coins that the balance did not take stay owed, for the next launch to pay.
    if (!_currencyController->TryEarn(reward)) {
        return Log::Error("UILevelWinView: the balance did not take the level's {} coins, so they stay owed", reward);
    }
    // Settled only once the balance took the coins, and with the same amount. Settling earlier
    // would drop the debt even when the payment was refused.
    _unpaidLevelReward->Settle(reward);
    analytics::CurrenciesAnalytics::TrackCurrencyEarn(*_currencyController, "level_win", PLACEMENT, reward, false);
}

// Pays only the extra coins, since the level reward has its own payment. With a reward of 100 and
// an extra of 200, the view counts from 100 to 300 while 200 are added to the balance here.
void UILevelWinView::PayMultipliedReward() {
    _isMoneyByAdsUsed = true;
    // Must come before TryEarn, so that the item event reports the balance without the extra
    // coins.
    const int balanceBefore = Math::TruncateToInt(_currencyController->Amount());
    const int reward = _economyController->GetLevelReward(_levelNumber);
    const int extra = _economyController->GetLevelWinWithAdReward(_levelNumber);
    const bool isPaid = _currencyController->TryEarn(extra);
    _levelMoneyView->AnimateRewards(reward, reward + extra);
    // Coins the balance refused are not reported as earned.
    if (isPaid) {
        analytics::CurrenciesAnalytics::TrackCurrencyEarn(*_currencyController, "ads_r", PLACEMENT, extra, false);
        analytics::CollectorAnalytics::TrackItemReceive("soft_mult", "soft_mult", 1, analytics::ECostType::ADS,
                                                        PLACEMENT, balanceBefore);
    } else {
        Log::Error("UILevelWinView: the balance did not take the video's {} coins", extra);
    }
    // With the flag now set, this hides the video offer and puts the next button in place of the
    // continue button.
    UpdateUnlockButtons(OfferedClaim());
}

// Needs a current skin, as it is dereferenced without a check. The screen meets this by showing a
// claim button only when OfferedClaim found a skin. The skin is made available before it is made
// current.
void UILevelWinView::ClaimSkin(bool claimedByAds) {
    meta::ISkin& skin = *_viewFillbox->CurrentSkin();
    _skinState->SetAvailable(skin, true, PLACEMENT);
    _skinState->SetCurrent(skin, true, false);
    const auto costType = claimedByAds ? analytics::ECostType::ADS : analytics::ECostType::NONE;
    analytics::CollectorAnalytics::TrackItemReceive(skin.Id(), "weapon", 1, costType, PLACEMENT,
                                                    Math::TruncateToInt(_currencyController->Amount()));
}

// Nothing is offered until the box is full: a progress of 0.8 gives None, 1 goes on to the skin.
// The free check comes before the weapon check, so a free skin of any kind can be claimed, while a
// skin that isn't free must be a weapon whose current upgrade is available by ads.
UILevelWinView::EClaim UILevelWinView::OfferedClaim() const {
    meta::ISkin* skin = _viewFillbox->CurrentSkin();
    if (!skin || _currentFillboxProgress < 1) return EClaim::None;
    if (_skinSystem->IsSkinFree(*skin)) return EClaim::Free;

    // The cast gives null for a skin that isn't a weapon; such a skin has no gun id to look up an
    // upgrade with.
    const auto* weapon = dynamic_cast<const meta::WeaponSkin*>(skin);
    if (!weapon) return EClaim::None;
    const auto* upgrade = _gunsUpgradesController->GetUpgradeController(weapon->GunId()).GetCurrentUpgrade();
    return upgrade && upgrade->AvailableByAds() ? EClaim::ByAds : EClaim::None;
}

void UILevelWinView::ShowRewarded(const std::string& placement, Callback<> successCallback) {
    SetButtonsEnabled(false);
    const auto onEnded = [this, successCallback](bool isWatched) {
        // Must precede the callback: the gun claim ends in ContinueGame, which turns the buttons
        // off again, and enabling them afterwards would undo that.
        SetButtonsEnabled(true);
        if (isWatched) {
            successCallback();
        } else {
            // The failed video may have been the last one loaded: the claim that needs one must not stay the only
            // way off the screen.
            UpdateUnlockButtons(OfferedClaim());
        }
        // Runs for both outcomes, since showing a video may change whether another one is
        // available.
        UpdateAdsButtonsInteractable();
    };
    _advertisement->TryShowRewardedVideo(placement, {this, onEnded});
}

// Unlike a rewarded video, the end of an interstitial brings no result, so the callback runs
// however the ad ended. The buttons are enabled before it for the same reason as in ShowRewarded.
void UILevelWinView::ShowInterstitial(const std::string& placement, Callback<> callback) {
    SetButtonsEnabled(false);
    const auto onEnded = [this, callback] {
        SetButtonsEnabled(true);
        callback();
    };
    _advertisement->TryShowInterstitial(placement, _levelsSystem->LevelNumber(), {this, onEnded});
}

void UILevelWinView::UpdateUnlockButtons(EClaim claim) {
    // A claim that lacks its video must not be the only way off the screen.
    const bool canClaim = claim == EClaim::Free || (claim == EClaim::ByAds && _advertisement->IsRewardedAvailable());
    // Continue and next are both hidden only when a claim can be made now and the config demands
    // it. For example, a ByAds claim without a loaded video gives canClaim false, so continue
    // stays visible beside a claim button that can't be used yet.
    const bool mustClaim = canClaim && _weaponsRemoteConfigs->WeaponsFreeUnlockWithAds();
    _continueButton->GetObject().SetActive(!_isMoneyByAdsUsed && !mustClaim);
    _nextButton->GetObject().SetActive(_isMoneyByAdsUsed && !mustClaim);
    // The coin offer gives way to any claim, even one whose video isn't loaded, because its amount
    // text is filled in only when there is no claim.
    _getMoneyWithAdsButton->GetObject().SetActive(!_isMoneyByAdsUsed && claim == EClaim::None);
    _claimRegularGunButton->GetObject().SetActive(claim == EClaim::ByAds);
    _claimFreeGunButton->GetObject().SetActive(claim == EClaim::Free);
}

// The used-offer flag limits only the coin video; the gun's button depends on the video alone.
void UILevelWinView::UpdateAdsButtonsInteractable() {
    const bool hasVideo = _advertisement->IsRewardedAvailable();
    _getMoneyWithAdsButton->SetInteractable(hasVideo && !_isMoneyByAdsUsed);
    _claimRegularGunButton->SetInteractable(hasVideo);
}

// Runs when the fill animation completes and relies on the values stored at show start. If the
// first level is 3, a full box on level 2 keeps the button hidden, and on level 3 shows it.
void UILevelWinView::UpdateStoreButtonActiveState() {
    const int firstLevel = _gameUIConfig->WinViewConfigs().StartShowStoreButtonLevelNumber();
    _storeButton->GetObject().SetActive(_currentFillboxProgress >= 1 && _levelNumber >= firstLevel);
}

// Covers hidden buttons too, so one that UpdateUnlockButtons reveals later is in the same state as
// the rest.
void UILevelWinView::SetButtonsEnabled(bool isEnabled) {
    const std::array buttons{_continueButton,        _nextButton,        _getMoneyWithAdsButton, _storeButton,
                             _claimRegularGunButton, _claimFreeGunButton};
    for (const Ref<Button>& button : buttons) button->SetEnabled(isEnabled);
}

} // namespace ui
