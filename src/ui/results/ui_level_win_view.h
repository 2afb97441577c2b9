/*
 * Holds what the win screen needs to pay a level once and to choose its offer. The parts in
 * ENGINE_COMPONENT and the services from Construct stay for the life of the screen, while the
 * level number, the progress and two flags are set anew at each show start. The private methods
 * talk to each other through those four values.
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
class GameUIConfig;
class ILevelsSystem;
class LevelsController;
class UnpaidLevelReward;
} // namespace game

namespace player {
class GunsUpgradesController;
class WeaponsRemoteConfigs;
} // namespace player

namespace meta {
class EconomyController;
class IFillbox;
class SkinState;
class SkinSystem;
class Store;
class UILevelMoneyRewardView;
class UISkinsFillboxView;
} // namespace meta

namespace ui {

/// The screen after a won level: it pays the reward, offers to multiply it, and hands out the fill box's weapon.
class UILevelWinView final : public Component {
public:
    // Fired by ContinueGame, after the level reward was tried and the buttons were turned off. The
    // continue and next buttons lead to it directly, and both gun claims once their ad has ended.
    Event<> ContinueClicked;

    void Construct(services::Advertisement& advertisement, game::ILevelsSystem& levelsSystem, meta::IFillbox& fillbox,
                   meta::SkinSystem& skinSystem, meta::SkinState& skinState, meta::EconomyController& economyController,
                   foundation::CurrenciesController& currencies, game::LevelsController& levelsController,
                   player::WeaponsRemoteConfigs& weaponsRemoteConfigs,
                   player::GunsUpgradesController& gunsUpgradesController, meta::Store& store,
                   game::GameUIConfig& gameUIConfig, game::UnpaidLevelReward& unpaidLevelReward);
    void Validate() const override;

    // Both claim handlers are public, unlike the other click handlers. A caller must make sure
    // that the fill box view has a current skin, because they reach ClaimSkin without checking.
    void OnClaimRegularGunButtonClicked();
    void OnClaimFreeGunButtonClicked();

private:
    // None leaves room for the coin offer, Free grants the skin at once with an interstitial after
    // it, and ByAds grants it only after a watched rewarded video.
    enum class EClaim { None, Free, ByAds };

    void OnCreate() override;
    void OnShowStarted();
    void OnHideStarted();
    void OnGetMoneyWithAdsButtonClicked();
    void OnStoreButtonClicked();
    void ContinueGame();

    void PayLevelRewardOnce();
    void PayMultipliedReward();
    void ClaimSkin(bool claimedByAds);
    EClaim OfferedClaim() const;
    // The success callback runs only for a watched video; otherwise the buttons are laid out
    // again.
    void ShowRewarded(const std::string& placement, Callback<> successCallback);
    void ShowInterstitial(const std::string& placement, Callback<> callback);

    void UpdateUnlockButtons(EClaim claim);
    void UpdateAdsButtonsInteractable();
    void UpdateStoreButtonActiveState();
    void SetButtonsEnabled(bool isEnabled);

    Ref<UIView> _view;
    Ref<Button> _continueButton;
    Ref<Button> _nextButton;
    Ref<Button> _getMoneyWithAdsButton;
    Ref<Button> _storeButton;
    Ref<Button> _claimRegularGunButton;
    Ref<Button> _claimFreeGunButton;
    Ref<Text> _getMoneyWithAdsAmountText;
    // The placeholder takes the extra coins alone, without the level reward: an extra of 200 reads
    // "+200$".
    std::string _getMoneyWithAdsAmountTextFormat = "+{0}$";
    Ref<meta::UISkinsFillboxView> _viewFillbox;
    Ref<meta::UILevelMoneyRewardView> _levelMoneyView;

    Ref<services::Advertisement> _advertisement;
    Ref<game::ILevelsSystem> _levelsSystem;
    Ref<game::LevelsController> _levelsController;
    Ref<meta::IFillbox> _fillbox;
    Ref<meta::SkinSystem> _skinSystem;
    Ref<meta::SkinState> _skinState;
    Ref<meta::EconomyController> _economyController;
    Ref<player::WeaponsRemoteConfigs> _weaponsRemoteConfigs;
    Ref<player::GunsUpgradesController> _gunsUpgradesController;
    Ref<meta::Store> _store;
    Ref<game::GameUIConfig> _gameUIConfig;
    Ref<game::UnpaidLevelReward> _unpaidLevelReward;
    Ref<foundation::CurrencyController> _currencyController;

    /// The level just won.
    int _levelNumber = 0;
    // The fill box progress as it was at show start, where 1 or more counts as full.
    float _currentFillboxProgress = 0;
    // True from show start until the first attempt to pay, whether or not the balance took the
    // coins.
    bool _isLevelRewardDue = false;
    // Not cleared on hide but at the next show start, so the layout after the video holds while
    // the screen goes away.
    bool _isMoneyByAdsUsed = false;

    // Built from _view in OnCreate and empty before that.
    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UILevelWinView, (Component),
                     (_view, _continueButton, _nextButton, _getMoneyWithAdsButton, _storeButton, _claimRegularGunButton,
                      _claimFreeGunButton, _getMoneyWithAdsAmountText, _getMoneyWithAdsAmountTextFormat, _viewFillbox,
                      _levelMoneyView))
};

} // namespace ui
