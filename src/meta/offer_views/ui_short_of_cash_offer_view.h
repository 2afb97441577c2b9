#pragma once

#include <string>
#include <vector>

#include "meta/offer_views/offers_views_configs.h"
#include "meta/offer_views/ui_currency_ad_offer_view.h"

namespace engine {
class Text;
}

namespace game {
class LevelsController;
}

namespace meta {

class EconomyController;

/// Says how much is missing for a gun, and offers money for a video.
class UIShortOfCashOfferView final : public UICurrencyAdOfferView {
    // No layout groups are refreshed after the texts change: ours place their children every frame.
public:
    void Construct(EconomyController& economyController, game::LevelsController& levelsController,
                   const OffersViewsConfigs& configs);

    void Show(int amount);

private:
    int GetCurrentReward() const override;
    float GetCloseViewDelay() const override { return _viewConfig._moneyUpdateDuration; }

    std::string _softAmountFormat = "{0}";
    std::vector<Ref<Text>> _softTexts;
    Ref<EconomyController> _economyController;
    Ref<game::LevelsController> _levelsController;
    CurrencyOfferViewConfig _viewConfig;

    ENGINE_COMPONENT(UIShortOfCashOfferView, (UICurrencyAdOfferView), (_softAmountFormat, _softTexts))
};

} // namespace meta
