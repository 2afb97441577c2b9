#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace meta {

class OfferButtonsController;
class OfferButtonsDespawner;
class OfferButtonsFactory;
class UIIapWeaponNoAdsOfferView;
class UIIapWeaponOfferView;
class UIOfferButton;
class UIOfferView;
class UISoftOfferView;

/// Opens offer screens, from their buttons or as pop-ups, and hides them when they close.
class OffersFlowController final : public Object, public IInitializable, public IDisposable {
public:
    OffersFlowController(OfferButtonsFactory& buttonsFactory, OfferButtonsDespawner& buttonsDespawner,
                         OfferButtonsController& buttonsController, UISoftOfferView& softOffer,
                         UIIapWeaponOfferView& weaponOffer, UIIapWeaponNoAdsOfferView& weaponNoAdsOffer);

    void Initialize() override;
    void Dispose() override;
    Routine ShowOfferAndWaitForClose(std::string type);

    void HideOffer(UIOfferView& view);
    void ShowOffer(UIOfferView& view, Callback<> closedCallback);

private:
    void OnButtonClicked(UIOfferButton& button);
    /// Throws for a type that has no screen.
    UIOfferView& GetViewByType(std::string_view type) const;

    OfferButtonsFactory& _buttonsFactory;
    OfferButtonsDespawner& _buttonsDespawner;
    OfferButtonsController& _buttonsController;
    std::vector<Ref<UIOfferView>> _offers;
};

} // namespace meta
