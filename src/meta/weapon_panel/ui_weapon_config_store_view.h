/*
 * Declares the panel that offers the displayed gun for unlocking or upgrading, with the keys it
 * sends to advertising, currency and analytics. Its state is the gun id, its availability, its
 * upgrade controller and the current skin; the ChangeWeaponSkin overloads set the gun and redraw
 * the buttons, and the event handlers work from what they left. Click handlers go through
 * TryBeginDeal before they use the controller, which is null while no gun is displayed.
 */
#pragma once

#include <string>
#include <string_view>

#include "meta/economy/currencies_keys.h"
#include "player/weapons/weapon_id.h"

namespace foundation {
class CurrenciesController;
class CurrencyController;
} // namespace foundation

namespace player {
class GunUpgradesController;
class GunsUpgradesController;
class UIGunUpgradeInfoView;
} // namespace player

namespace services {
class Advertisement;
}

namespace meta {

class Catalog;
class ISkin;
class SkinState;
class SkinSystem;
class Store;
class UIShortOfCashOfferView;
class UIWeaponStoreButton;
class WeaponSkin;

/// The panel on which the displayed gun is unlocked or upgraded, for money or a video.
class UIWeaponConfigStoreView final : public Component {
public:
    // Suffixes that ShowRewarded joins to _placement with a slash.
    struct AdsKeys {
        static constexpr char GUN_UNLOCK_PLACEMENT[] = "gun_unlock";
        static constexpr char UPGRADE_WEAPON_PLACEMENT[] = "gun_upgrade";
    };

    // Inside the class this name hides meta::CurrenciesKeys, which is why the shared values below
    // are written with their namespace.
    struct CurrenciesKeys {
        static constexpr const char* SOFT = meta::CurrenciesKeys::SOFT;
        static constexpr char SPEND_UNLOCK_REASON[] = "gun_unlock";
        static constexpr char SPEND_UPGRADE_REASON[] = "gun_upgrade";
        static constexpr const char* CURRENCY_SOFT = meta::CurrenciesKeys::CURRENCY_SOFT;
        static constexpr const char* ADS_REWARDED = meta::CurrenciesKeys::ADS_REWARDED;
    };

    struct AnalyticsKeys {
        static constexpr char WEAPON[] = "weapon";
        static constexpr char WEAPON_UPGRADE[] = "upgrade";
        // Reported as the price together with ECostType::ADS; no currency is taken for it.
        static constexpr int AD_WEAPON_UNLOCK_COST = 1;
        static constexpr int AD_WEAPON_UPGRADE_COST = 1;
    };

    void Construct(Store& store, SkinSystem& skinSystem, player::GunsUpgradesController& gunsUpgradesController,
                   foundation::CurrenciesController& currencies, services::Advertisement& advertisement,
                   SkinState& skinState, UIShortOfCashOfferView& shortOfCashOfferView);

    // Takes availability from the caller. NONE is accepted and leaves both buttons hidden.
    void ChangeWeaponSkin(player::EWeaponId weaponId, bool isAvailable);
    // Also makes the skin the one that an unlock hands over, and asks SkinState whether it is
    // available.
    void ChangeWeaponSkin(WeaponSkin& weaponSkin);
    void ShowShortOfCashView(int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnSelectionChanged(ISkin& skin);
    void OnSkinUpdated(Catalog& catalog, ISkin& skin);
    // Sets the button up again for the new balance. Without a displayed gun both buttons simply
    // stay hidden.
    void OnSoftAmountChanged(float) { CheckButtonsAvailable(_gunUpgradeController, _isAvailable); }
    // A loaded video affects just the ad buttons, so neither button is set up again.
    void OnAdRewardedLoaded() { CheckAdRewardedAvailable(); }
    void OnShortOfCashOfferViewClosed();
    void OnUpgraded(player::GunUpgradesController& controller, int upgradeIndex, const std::string& currencyType,
                    const std::string& placement);
    void ReselectWeaponSkinAfterUpgrade(player::EWeaponId weaponId, bool force);
    void ChangeWeapon(player::EWeaponId weaponId, bool isAvailable);
    // Does nothing more than clear the reference when no gun is followed, so it may be called
    // repeatedly.
    void Unfollow();
    void CheckButtonsAvailable(Ref<player::GunUpgradesController> controller, bool isAvailable);
    // Touches whether the ad buttons can be pressed, not which of the two store buttons is shown.
    void CheckAdRewardedAvailable();

    void OnUnlockSoftButtonClicked();
    void OnUnlockAdButtonClicked();
    void OnUpgradeSoftButtonClicked();
    void OnUpgradeAdButtonClicked();
    void TryUnlockBySoft(player::EWeaponId weaponId, Ref<WeaponSkin> skin, int price);
    void TryUpgradeBySoft(player::EWeaponId weaponId, player::GunUpgradesController& controller, int upgradeIndex);
    void TryUpgradeByAd(player::EWeaponId weaponId, Ref<player::GunUpgradesController> controller);
    // More than a check: success starts the hold-off, so it is to be called once per press.
    bool TryBeginDeal();
    bool TryUnlockSkin(Ref<WeaponSkin> skin);
    /// Whether the balance pays the price exactly. Short of it, or so large that it cannot, nothing is handed over.
    bool CanPay(int price) const;
    void Spend(int price, std::string_view reason, std::string_view itemType, std::string_view itemId);
    // onWatched runs after the buttons are enabled again, and not at all if the video fails to
    // start or is not watched to the end.
    void ShowRewarded(std::string_view placementSuffix, Callback<> onWatched);
    int SoftBalance() const;

    Ref<player::UIGunUpgradeInfoView> _upgradeInfoView;
    Ref<UIWeaponStoreButton> _unlockButton;
    Ref<UIWeaponStoreButton> _upgradeButton;
    // Where the panel sits, as passed to analytics, skin state and currency; it is also the first
    // part of the ad placement.
    std::string _placement;

    Ref<Store> _store;
    Ref<SkinSystem> _skinSystem;
    Ref<player::GunsUpgradesController> _gunsUpgradesController;
    Ref<foundation::CurrencyController> _softCurrencyController;
    Ref<services::Advertisement> _advertisement;
    Ref<SkinState> _skinState;
    Ref<UIShortOfCashOfferView> _shortOfCashOfferView;

    /// NONE once the panel is disabled.
    player::EWeaponId _weaponId = player::EWeaponId::NONE;
    // As of the last ChangeWeaponSkin. It chooses between the upgrade and the unlock button, and
    // it keeps its value when the panel is disabled.
    bool _isAvailable = false;
    /// Of the displayed gun.
    Ref<player::GunUpgradesController> _gunUpgradeController;
    /// The one last selected in the store, which an unlock acts on.
    Ref<WeaponSkin> _currentSkin;
    /// Unscaled time before which a press is taken for the second half of a double tap.
    float _nextDealTime = 0;

    ENGINE_COMPONENT(UIWeaponConfigStoreView, (Component),
                     (_upgradeInfoView, _unlockButton, _upgradeButton, _placement))
};

} // namespace meta
