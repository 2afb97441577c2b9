/*
 * Keeps three kinds of data for the lose screen: the parts listed in ENGINE_COMPONENT, the
 * services given to Construct, and the state of the current show. The state is the level number
 * and the used-offer flag, which the private handlers share from the start of a show to the end of
 * the hide.
 */
#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class Button;
class Text;
class UIView;
} // namespace engine

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace services {
class Advertisement;
} // namespace services

namespace game {
class LevelsController;
} // namespace game

namespace meta {
class EconomyController;
class UILevelMoneyRewardView;
} // namespace meta

namespace ui {

/// The screen after a lost level: another try, and a consolation prize for a video.
class UILevelLoseView final : public Component {
public:
    // Fired by the restart and the next button alike and without arguments, so a listener can't
    // tell from it which one was clicked.
    Event<> ContinueClicked;

    void Construct(services::Advertisement& advertisement, meta::EconomyController& economyController,
                   foundation::CurrenciesController& currencies, game::LevelsController& levelsController);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnShowStarted();
    void OnHideFinished();
    void OnGetMoneyWithAdsButtonClicked();
    void OnVideoEnded(bool isWatched);
    void ContinueGame();
    void PayPrize();
    void PlaceButtons();
    void UpdateAdsButtonInteractable();
    void SetButtonsEnabled(bool isEnabled);

    Ref<UIView> _view;
    Ref<Button> _restartButton;
    Ref<Button> _nextButton;
    Ref<Button> _getMoneyWithAdsButton;
    Ref<Text> _getMoneyWithAdsAmountText;
    // The placeholder takes the prize, so a prize of 50 reads "+50$".
    std::string _getMoneyWithAdsAmountTextFormat = "+{0}$";
    Ref<GameObject> _noRewardText;
    Ref<meta::UILevelMoneyRewardView> _moneyView;

    Ref<services::Advertisement> _advertisement;
    Ref<meta::EconomyController> _economyController;
    Ref<foundation::CurrencyController> _currencyController;
    Ref<game::LevelsController> _levelsController;
    // Taken from the levels controller at each show start; 0 until the first show.
    int _levelNumber = 0;
    bool _isMoneyByAdsUsed = false;

    // Empty until OnCreate, because the handler is built from _view.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UILevelLoseView, (Component),
                     (_view, _restartButton, _nextButton, _getMoneyWithAdsButton, _getMoneyWithAdsAmountText,
                      _getMoneyWithAdsAmountTextFormat, _noRewardText, _moneyView))
};

} // namespace ui
