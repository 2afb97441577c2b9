#pragma once

#include <optional>
#include <string>

#include "prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace foundation {
class CurrencyController;
}

namespace player {
class GunUpgradesController;
}

namespace meta {

/// A pair of buttons for one deal, of which one is shown: pay with money, or watch a video.
class UIWeaponStoreButton : public Component {
public:
    Event<> AdClicked;
    Event<> SoftClicked;

    void Init(foundation::CurrencyController& softCurrency);
    /// False when the gun has no such deal to show.
    virtual bool Setup(const player::GunUpgradesController& controller) = 0;
    void SetPrice(int price);
    void SetPriceTextActive(bool isActive);
    /// Clicks on a disabled pair are ignored.
    void SetEnabled(bool isEnabled);
    void SetActive(bool isActive) { _buttonsContainer->SetActive(isActive); }
    void SetSoftButtonActive(bool isActive);
    void SetAdButtonActive(bool isActive);
    void SetSoftButtonInteractable(bool isInteractable);
    void SetAdButtonInteractable(bool isInteractable);
    void SwitchToSoftButton();
    void SwitchToAdButton();
    bool IsPlayerHasSoft(int price) const;

protected:
    /// Without a price, its text is hidden.
    void SwitchToSoftButton(std::optional<int> price, bool isInteractable);

private:
    void OnCreate() override;

    Ref<GameObject> _buttonsContainer;
    Ref<Button> _adButton;
    Ref<Button> _softButton;
    Ref<Text> _priceText;
    std::string _priceFormat = "{0}$";
    Ref<foundation::CurrencyController> _softCurrencyController;

    ENGINE_COMPONENT(UIWeaponStoreButton, (Component),
                     (_buttonsContainer, _adButton, _softButton, _priceText, _priceFormat))
};

/// Sells a gun. It can be pressed without the money, which opens an offer.
class UIUnlockWeaponStoreButton final : public UIWeaponStoreButton {
public:
    bool Setup(const player::GunUpgradesController& controller) override;

private:
    Ref<GameObject> _buttonAnimation;

    ENGINE_COMPONENT(UIUnlockWeaponStoreButton, (UIWeaponStoreButton), (_buttonAnimation))
};

/// Sells a gun's next upgrade.
class UIUpgradeWeaponStoreButton final : public UIWeaponStoreButton {
public:
    bool Setup(const player::GunUpgradesController& controller) override;

private:
    Ref<Text> _maxLevelText;
    Ref<Text> _titleText;

    ENGINE_COMPONENT(UIUpgradeWeaponStoreButton, (UIWeaponStoreButton), (_maxLevelText, _titleText))
};

} // namespace meta
