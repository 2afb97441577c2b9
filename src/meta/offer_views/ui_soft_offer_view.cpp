/*
 * Runs the soft offer from showing to payment. Each showing fixes the reward and writes it on the
 * screen, a click asks for a video, and the result either pays and closes after a delay or closes
 * at once. It derives from UIOfferView directly and handles its own ad button, without checking
 * whether a video is ready.
 */
#include "meta/offer_views/ui_soft_offer_view.h"

#include "engine/core/format.h"
#include "engine/ui/flow/signals.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/currencies_keys.h"
#include "meta/economy/economy_controller.h"
#include "meta/offer_views/ui_currency_ad_offer_view.h"
#include "services/advertising/advertisement.h"

namespace meta {

ENGINE_REGISTER(UISoftOfferView)

void UISoftOfferView::Construct(services::Advertisement& advertisement, foundation::CurrenciesController& currencies,
                                game::LevelsController& levelsController, EconomyController& economyController,
                                const OffersViewsConfigs& configs) {
    _advertisement = advertisement;
    // The meta:: is needed because the class has its own nested CurrenciesKeys, which has no SOFT.
    _currencyController = currencies.GetCurrency(meta::CurrenciesKeys::SOFT);
    _levelsController = levelsController;
    _economyController = economyController;
    _viewConfig = configs.SoftOfferViewConfig();
}

void UISoftOfferView::Initialize() {
    // The base call sets up the view events that lead to SetOfferEnabled.
    UIOfferView::Initialize();
    _adButton->Clicked.Add(this, &UISoftOfferView::OnAdButtonClicked);
}

void UISoftOfferView::CloseView() {
    UIOfferView::CloseView();
    // Every way of closing passes through here, the delayed one included, so each fires the back
    // signal after Closed and the callback.
    Signals::FireBack();
}

void UISoftOfferView::SetOfferEnabled(bool isEnabled) {
    // Undoes the disabling done by a click, both when a showing starts and when hiding ends.
    _adButton->SetInteractable(true);
    if (!isEnabled) return;
    _currentReward = _economyController->GetMultipliedLevelReward(_levelsController->CurrentLevelNumber(),
                                                                  _viewConfig.RewardLevelMoneyMultiplier());
    _rewardText->SetText(Format(REWARD_AMOUNT_FORMAT, _currentReward));
}

void UISoftOfferView::OnAdButtonClicked() {
    _adButton->SetInteractable(false);
    // Gives "offer_view/extra_currency". The std::string is needed because two C strings cannot be
    // joined with +.
    _advertisement->TryShowRewardedVideo(std::string(AdsKeys::PLACEMENT) + "/" + AdsKeys::GET_EXTRA,
                                         {this, &UISoftOfferView::OnVideoCompleted});
}

void UISoftOfferView::OnVideoCompleted(bool isWatched) {
    if (!isWatched) return CloseView();
    // Pays the amount stored at the showing, not a fresh one, so it matches the text.
    GrantVideoReward(*_currencyController, _currentReward,
                     {.currencyPlacement = CurrenciesKeys::PLACEMENT,
                      .itemType = AnalyticsKeys::EXTRA_CURRENCY,
                      .itemPlacement = AnalyticsKeys::PLACEMENT});
    CloseAfter(_viewConfig.MoneyUpdateDuration());
}

} // namespace meta
