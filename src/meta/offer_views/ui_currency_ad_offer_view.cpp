/*
 * Pays soft currency for a watched video. The amount is worked out when a showing starts, written
 * on the screen, and kept until the video ends, so the player gets the figure that was promised.
 * Derived screens supply the amount and the closing delay. A successful video pays and then closes
 * the screen after that delay, while a failed one closes it at once without paying.
 */
#include "meta/offer_views/ui_currency_ad_offer_view.h"

#include "analytics/currencies/currencies_analytics.h"
#include "analytics/items/collector_analytics.h"
#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "engine/ui/views/ui_view.h"
#include "engine/ui/widgets/button.h"
#include "foundation/currency/currencies_controller.h"
#include "foundation/currency/currency_controller.h"
#include "meta/economy/currencies_keys.h"
#include "services/advertising/advertisement.h"

namespace meta {

// Earns first and reports second, because the item event carries the balance as it stands after
// the payment.
void GrantVideoReward(foundation::CurrencyController& currency, int amount, const VideoRewardSource& source) {
    constexpr int AD_COST = 1;
    // Nothing is reported of coins that the balance refused, so that the events never count what was not given.
    if (!currency.TryEarn(static_cast<float>(amount))) {
        return Log::Error("GrantVideoReward: the balance did not take the video's {} coins", amount);
    }
    analytics::CurrenciesAnalytics::TrackCurrencyEarn(currency, CurrenciesKeys::ADS_REWARDED, source.currencyPlacement,
                                                      static_cast<float>(amount), false);
    // The item type is sent for both of the first two arguments, and the balance loses its
    // fraction: 120.7 is sent as 120.
    analytics::CollectorAnalytics::TrackItemReceive(source.itemType, source.itemType, AD_COST,
                                                    analytics::ECostType::ADS, source.itemPlacement,
                                                    Math::TruncateToInt(currency.Amount()));
}

void UICurrencyAdOfferView::Construct(foundation::CurrenciesController& currencies) {
    _currencyController = currencies.GetCurrency(CurrenciesKeys::SOFT);
}

void UICurrencyAdOfferView::SetOfferEnabled(bool isEnabled) {
    UIAdOfferView::SetOfferEnabled(isEnabled);
    if (!isEnabled) return;
    // Skipped on hiding, so the amount last shown stays in place.
    _currentRewardAmount = GetCurrentReward();
    _rewardText->SetText(Format(_rewardAmountFormat, _currentRewardAmount));
}

void UICurrencyAdOfferView::OnShowRewardCompleted(bool isSuccess) {
    UIAdOfferView::OnShowRewardCompleted(isSuccess);
    // The base call above has already made the ad button usable again, so the screen is ready for
    // its next showing.
    if (!isSuccess) return CloseView();
    GrantVideoReward(*_currencyController, _currentRewardAmount,
                     {_currencyPlacement, _analyticsReceivedItemType, _analyticsPlacement});
    // Leaves the screen up for a while after the payment; CloseAfter does nothing if it is no
    // longer visible.
    CloseAfter(GetCloseViewDelay());
}

} // namespace meta
