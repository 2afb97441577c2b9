/*
 * Shows how much money is missing and works out what a video pays. The two figures are
 * independent: the missing amount comes from the caller, the reward from the current level and the
 * configured multiplier.
 */
#include "meta/offer_views/ui_short_of_cash_offer_view.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currency_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/economy/economy_controller.h"
#include "services/advertising/advertisement.h"

namespace meta {

ENGINE_REGISTER(UIShortOfCashOfferView)

void UIShortOfCashOfferView::Construct(EconomyController& economyController, game::LevelsController& levelsController,
                                       const OffersViewsConfigs& configs) {
    _economyController = economyController;
    _levelsController = levelsController;
    // Copies the record, so later changes to the asset do not reach this screen.
    _viewConfig = configs.ShortOfCashOfferViewConfig();
}

void UIShortOfCashOfferView::Show(int amount) {
    // The texts are filled before the view starts to show, so an old amount is not seen.
    for (const Ref<Text>& text : _softTexts) text->SetText(Format(_softAmountFormat, amount));
    ShowView();
}

// Called by the base class as each showing starts, so Construct must have run by then.
int UIShortOfCashOfferView::GetCurrentReward() const {
    return _economyController->GetMultipliedLevelReward(_levelsController->CurrentLevelNumber(),
                                                        _viewConfig.RewardLevelMoneyMultiplier());
}

} // namespace meta
