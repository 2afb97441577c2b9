#pragma once

#include <string>
#include <string_view>

#include "meta/offer_views/ui_ad_offer_view.h"

namespace engine {
class Text;
}

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace meta {

/// Where analytics say that a video's money came from.
struct VideoRewardSource {
    std::string_view currencyPlacement;
    std::string_view itemType;
    std::string_view itemPlacement;
};

/// Pays for a watched video, and reports it.
void GrantVideoReward(foundation::CurrencyController& currency, int amount, const VideoRewardSource& source);

/// An offer of money for a video.
class UICurrencyAdOfferView : public UIAdOfferView {
public:
    void Construct(foundation::CurrenciesController& currencies);

protected:
    void SetOfferEnabled(bool isEnabled) override;
    void OnShowRewardCompleted(bool isSuccess) override;

private:
    virtual int GetCurrentReward() const = 0;
    virtual float GetCloseViewDelay() const = 0;

    std::string _rewardAmountFormat = "+{0}$";
    Ref<Text> _rewardText;
    std::string _currencyPlacement;
    std::string _analyticsPlacement;
    std::string _analyticsReceivedItemType;
    Ref<foundation::CurrencyController> _currencyController;
    int _currentRewardAmount = 0;

    ENGINE_COMPONENT(UICurrencyAdOfferView, (UIAdOfferView),
                     (_rewardAmountFormat, _rewardText, _currencyPlacement, _analyticsPlacement,
                      _analyticsReceivedItemType))
};

} // namespace meta
