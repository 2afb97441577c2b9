#include "services/purchases/views/ui_iap_widgets.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"

namespace services {

ENGINE_REGISTER(UIInfoIapItemWidget)
ENGINE_REGISTER(UIDiscountIapItemWidget)
ENGINE_REGISTER(UICurrenciesPayoutsWidget)
ENGINE_REGISTER(UINoAdsPayoutWidget)

void UIInfoIapItemWidget::TryUpdateProductInfo(const IAPProductWrapper& product) {
    // A store title keeps the blank that stood before its parenthesised addition, which would hold it off centre.
    if (_titleText) _titleText->SetText(std::string(Trim(product.title)));
    if (_descriptionText) _descriptionText->SetText(product.description);
    if (!_priceText) return;
    const bool isLocalized = _priceTextUseLocalizedString && _priceText->HasCharacters(product.localizedPriceText);
    _priceText->SetText(isLocalized ? product.localizedPriceText : product.priceText);
}

void UIDiscountIapItemWidget::TryUpdateProductInfo(const IAPProductWrapper& product,
                                                   const IAPProductWrapper& discountedProduct) {
    // Doubles stand in for decimal arithmetic: they hold a price's nine decimal places far beyond a float's precision,
    // so the float discount is the one that decimals would give.
    const bool isDefined = !discountedProduct.price.IsZero();
    const auto discount =
        static_cast<float>(isDefined ? 1 - product.price.ToDouble() / discountedProduct.price.ToDouble() : 0);
    _discountSize = std::abs(discount);
    if (_discountPriceText) _discountPriceText->SetText(discountedProduct.priceText);
    if (_discountSizeText) _discountSizeText->SetText(isDefined ? Format(_discountTextFormat, discount) : "");
}

void UICurrenciesPayoutsWidget::TryUpdateProductInfo(const IAPPayoutsWrapper& payouts) {
    for (const auto& [type, quantity] : payouts.currencies) {
        const auto reward =
            std::ranges::find(_rewards, type, [](const RewardInfo& info) { return info._subtype.Name(); });
        if (reward == _rewards.end()) continue;
        reward->_rewardsAmountText->SetText(Format(reward->_rewardsFormat, quantity));
        return GetObject().SetActive(true);
    }
    GetObject().SetActive(false);
}

} // namespace services
