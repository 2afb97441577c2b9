#pragma once

#include "foundation/currency/currency_id.h"
#include "services/purchases/views/ui_base_iap_widgets.h"

namespace engine {
class Text;
}

namespace services {

/// Shows a product's title, description and price, each if it has a text for it.
class UIInfoIapItemWidget final : public UIBaseIapProductWidget {
public:
    void TryUpdateProductInfo(const IAPProductWrapper& product) override;

private:
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    Ref<Text> _priceText;
    /// The currency's symbol instead of its code, if the font has it.
    bool _priceTextUseLocalizedString = true;

    ENGINE_COMPONENT(UIInfoIapItemWidget, (UIBaseIapProductWidget),
                     (_titleText, _descriptionText, _priceText, _priceTextUseLocalizedString))
};

/// Shows the price before the discount, and the discount.
class UIDiscountIapItemWidget final : public UIBaseIapDiscountProductWidget {
public:
    void TryUpdateProductInfo(const IAPProductWrapper& product, const IAPProductWrapper& discountedProduct) override;

    /// As a fraction, without its sign.
    float DiscountSize() const { return _discountSize; }
    void SetDiscountSize(float size) { _discountSize = size; }

private:
    Ref<Text> _discountPriceText;
    Ref<Text> _discountSizeText;
    std::string _discountTextFormat = "-{0:0%}";
    float _discountSize = 0;

    ENGINE_COMPONENT(UIDiscountIapItemWidget, (UIBaseIapDiscountProductWidget),
                     (_discountPriceText, _discountSizeText, _discountTextFormat))
};

/// Shows the first currency of a product that it has a text for, or else hides.
class UICurrenciesPayoutsWidget final : public UIBaseIapPayoutsWidget {
public:
    void TryUpdateProductInfo(const IAPPayoutsWrapper& payouts) override;

private:
    struct RewardInfo {
        foundation::CurrencyId _subtype;
        Ref<Text> _rewardsAmountText;
        std::string _rewardsFormat = "{0:F0}";

        ENGINE_RECORD(RewardInfo, (_subtype, _rewardsAmountText, _rewardsFormat))
    };

    std::vector<RewardInfo> _rewards;

    ENGINE_COMPONENT(UICurrenciesPayoutsWidget, (UIBaseIapPayoutsWidget), (_rewards))
};

/// Shows its object only for a product that removes the ads.
class UINoAdsPayoutWidget final : public UIBaseIapPayoutsWidget {
public:
    void TryUpdateProductInfo(const IAPPayoutsWrapper& payouts) override { GetObject().SetActive(payouts.noAds); }

    ENGINE_COMPONENT(UINoAdsPayoutWidget, (UIBaseIapPayoutsWidget), ())
};

} // namespace services
