#pragma once

#include <string>
#include <string_view>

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
    void Construct(Store& store, SkinSystem& skinSystem, player::GunsUpgradesController& gunsUpgradesController,
                   foundation::CurrenciesController& currencies, services::Advertisement& advertisement,
                   SkinState& skinState, UIShortOfCashOfferView& shortOfCashOfferView);

    void ChangeWeaponSkin(player::EWeaponId weaponId, bool isAvailable);
    void ChangeWeaponSkin(WeaponSkin& weaponSkin);
    void ShowShortOfCashView(int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSelectionChanged(ISkin& skin);
    void OnSkinUpdated(Catalog& catalog, ISkin& skin);
    void OnUpgraded();
    void Follow(Ref<player::GunUpgradesController> controller);
    void CheckButtonsAvailable();
    void CheckAdRewardedAvailable();
    void SetButtonsEnabled(bool isEnabled);

    void OnUnlockSoftButtonClicked();
    void OnUnlockAdButtonClicked();
    void OnUpgradeSoftButtonClicked();
    void OnUpgradeAdButtonClicked();
    bool TryBeginDeal();
    bool TryUnlockSkin(Ref<WeaponSkin> skin);
    /// Whether the balance pays the price exactly. Short of it, or so large that it cannot, nothing is handed over.
    bool CanPay(int price) const;
    void Spend(int price, std::string_view reason, std::string_view itemType, std::string_view itemId);
    void ShowRewarded(std::string_view placementSuffix, Callback<> onWatched);
    int SoftBalance() const;

    Ref<player::UIGunUpgradeInfoView> _upgradeInfoView;
    Ref<UIWeaponStoreButton> _unlockButton;
    Ref<UIWeaponStoreButton> _upgradeButton;
    std::string _placement;

    Ref<Store> _store;
    Ref<SkinSystem> _skinSystem;
    Ref<player::GunsUpgradesController> _gunsUpgradesController;
    Ref<foundation::CurrencyController> _softCurrencyController;
    Ref<services::Advertisement> _advertisement;
    Ref<SkinState> _skinState;
    Ref<UIShortOfCashOfferView> _shortOfCashOfferView;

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
