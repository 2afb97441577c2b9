/*
 * Runs the screen in two layouts chosen by _isMoneyByAdsUsed: first a restart button beside a
 * video offer, then, once the video was watched, the prize and a next button. The start of a show
 * fixes the level number and refreshes the offer, the end of the show unlocks the buttons, and the
 * end of the hide resets the flag. The video's result comes back through OnVideoEnded, which pays.
 * Both ways off the screen end in ContinueClicked.
 */
#include "ui/results/ui_level_lose_view.h"

#include "analytics/currencies/currencies_analytics.h"
#include "analytics/items/collector_analytics.h"
#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"
#include "meta/economy/ui_level_money_reward_view.h"
#include "services/advertising/advertisement.h"

namespace ui {

namespace {

constexpr const char* PLACEMENT = "lose_view";

} // namespace

ENGINE_REGISTER(UILevelLoseView)

void UILevelLoseView::Construct(services::Advertisement& advertisement, meta::EconomyController& economyController,
                                foundation::CurrenciesController& currencies,
                                game::LevelsController& levelsController) {
    _advertisement = advertisement;
    _economyController = economyController;
    _currencyController = currencies.GetCurrency("Soft");
    _levelsController = levelsController;
    // Added here and not on each show, so the handler may also run while the screen is hidden.
    // That does no harm to the next show, since OnShowStarted computes the button's state again.
    advertisement.RewardedLoaded.Add(this, &UILevelLoseView::UpdateAdsButtonInteractable);
}

void UILevelLoseView::Validate() const {
    Require(_view && _getMoneyWithAdsAmountText && _noRewardText && _moneyView, "a part of the screen is missing");
    Require(_restartButton && _nextButton && _getMoneyWithAdsButton, "a button is missing");
}

void UILevelLoseView::OnCreate() {
    _restartButton->Clicked.Add(this, &UILevelLoseView::ContinueGame);
    _nextButton->Clicked.Add(this, &UILevelLoseView::ContinueGame);
    _getMoneyWithAdsButton->Clicked.Add(this, &UILevelLoseView::OnGetMoneyWithAdsButtonClicked);
    _viewEventsHandler.emplace(*_view);
    _viewEventsHandler->ShowStarted.Add(this, &UILevelLoseView::OnShowStarted);
    _viewEventsHandler->ShowFinished.Add(this, [this] { SetButtonsEnabled(true); });
    _viewEventsHandler->HideFinished.Add(this, &UILevelLoseView::OnHideFinished);
}

// The level number is stored so that the prize written on the button and the prize paid later are
// computed for the same level. The buttons stay off until ShowFinished turns them on.
void UILevelLoseView::OnShowStarted() {
    _levelNumber = _levelsController->CurrentLevelNumber();
    SetButtonsEnabled(false);
    PlaceButtons();
    const int prize = _economyController->GetLevelLoseWithAdReward(_levelNumber);
    _getMoneyWithAdsAmountText->SetText(Format(_getMoneyWithAdsAmountTextFormat, prize));
    UpdateAdsButtonInteractable();
}

// The flag is cleared only after the hide, so a video that loads while the screen is going away
// can't make the used offer interactable again. The next show then starts with the offer layout.
void UILevelLoseView::OnHideFinished() {
    SetButtonsEnabled(false);
    _isMoneyByAdsUsed = false;
}

void UILevelLoseView::OnGetMoneyWithAdsButtonClicked() {
    // Off until OnVideoEnded, so that a second tap can't ask for another video or leave the screen
    // while this one is pending.
    SetButtonsEnabled(false);
    _advertisement->TryShowRewardedVideo("lose_view/consolation_prize", {this, &UILevelLoseView::OnVideoEnded});
}

// The flag goes first because PlaceButtons reads it, and PlaceButtons goes before PayPrize because
// it activates the money view that PayPrize animates. The last call serves both outcomes: after an
// unwatched video, the offer stays usable only if another one is available.
void UILevelLoseView::OnVideoEnded(bool isWatched) {
    SetButtonsEnabled(true);
    if (isWatched) {
        _isMoneyByAdsUsed = true;
        PlaceButtons();
        PayPrize();
    }
    UpdateAdsButtonInteractable();
}

void UILevelLoseView::ContinueGame() {
    SetButtonsEnabled(false);
    ContinueClicked();
}

void UILevelLoseView::PayPrize() {
    // Read before TryEarn, so the item event carries the balance without the prize: with 100 coins
    // and a prize of 50 it reports 100, not 150.
    const int balanceBefore = Math::TruncateToInt(_currencyController->Amount());
    const int prize = _economyController->GetLevelLoseWithAdReward(_levelNumber);
    const bool isPaid = _currencyController->TryEarn(prize);
    _moneyView->AnimateRewards(0, prize);
    // Coins the balance refused are not reported as earned.
    if (!isPaid) return Log::Error("UILevelLoseView: the balance did not take the video's {} coins", prize);
    analytics::CurrenciesAnalytics::TrackCurrencyEarn(*_currencyController, "ads_r", PLACEMENT, prize, false);
    analytics::CollectorAnalytics::TrackItemReceive("extra_currency", "extra_currency", 1, analytics::ECostType::ADS,
                                                    PLACEMENT, balanceBefore);
}

void UILevelLoseView::PlaceButtons() {
    _moneyView->GetObject().SetActive(_isMoneyByAdsUsed);
    _nextButton->GetObject().SetActive(_isMoneyByAdsUsed);
    _noRewardText->SetActive(!_isMoneyByAdsUsed);
    _restartButton->GetObject().SetActive(!_isMoneyByAdsUsed);
    _getMoneyWithAdsButton->GetObject().SetActive(!_isMoneyByAdsUsed);
}

// The flag is checked as well as the video, because RewardedLoaded can arrive after the prize was
// taken.
void UILevelLoseView::UpdateAdsButtonInteractable() {
    _getMoneyWithAdsButton->SetInteractable(_advertisement->IsRewardedAvailable() && !_isMoneyByAdsUsed);
}

// This is a separate switch from SetInteractable, which UpdateAdsButtonInteractable alone sets, so
// turning all three on here doesn't claim that a video is available.
void UILevelLoseView::SetButtonsEnabled(bool isEnabled) {
    for (const Ref<Button>& button : {_restartButton, _nextButton, _getMoneyWithAdsButton})
        button->SetEnabled(isEnabled);
}

} // namespace ui
