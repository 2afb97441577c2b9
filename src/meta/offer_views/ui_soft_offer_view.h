/*
 * Declares the soft offer screen, with the keys it sends to ads and analytics and the reward it
 * holds between showing and payment.
 */
#pragma once

#include "meta/offer_views/offers_views_configs.h"
#include "meta/offer_views/ui_offer_view.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace game {
class LevelsController;
}

namespace services {
class Advertisement;
}

namespace meta {

class EconomyController;

/// Offers a multiple of the level's reward for a video.
class UISoftOfferView final : public UIOfferView {
public:
    void Construct(services::Advertisement& advertisement, foundation::CurrenciesController& currencies,
                   game::LevelsController& levelsController, EconomyController& economyController,
                   const OffersViewsConfigs& configs);

    // Adds the back signal to the base's closing.
    void CloseView() override;

private:
    // A reward of 150 is written as "+150$".
    static constexpr const char* REWARD_AMOUNT_FORMAT = "+{0}$";
    // Hides meta::CurrenciesKeys inside this class, so the outer one must be named in full.
    struct CurrenciesKeys {
        static constexpr const char* PLACEMENT = "offer_view";
    };
    struct AdsKeys {
        static constexpr const char* GET_EXTRA = "extra_currency";
        static constexpr const char* PLACEMENT = "offer_view";
    };
    struct AnalyticsKeys {
        static constexpr const char* EXTRA_CURRENCY = "extra_currency";
        static constexpr const char* PLACEMENT = "offer_view";
    };

    void Initialize() override;
    void SetOfferEnabled(bool isEnabled) override;
    void OnAdButtonClicked();
    // False closes the screen without paying; true pays and closes it later.
    void OnVideoCompleted(bool isWatched);

    Ref<Button> _adButton;
    Ref<Text> _rewardText;

    Ref<services::Advertisement> _advertisement;
    Ref<foundation::CurrencyController> _currencyController;
    Ref<game::LevelsController> _levelsController;
    Ref<EconomyController> _economyController;
    // A copy of the config's soft offer record, taken in Construct.
    CurrencyOfferViewConfig _viewConfig;
    // Set when a showing starts and paid when the video ends, so text and payment agree.
    int _currentReward = 0;

    ENGINE_COMPONENT(UISoftOfferView, (UIOfferView), (_adButton, _rewardText))
};

} // namespace meta
