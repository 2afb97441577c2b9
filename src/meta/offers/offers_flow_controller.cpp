/*
 * Connects offer buttons and pop-up requests to the offer screens. A click or a call to
 * ShowOfferAndWaitForClose finds the screen by type and shows it with a callback, and that
 * callback hides the screen on closing. After a click it also restores the button; a pop-up
 * instead lets the waiting routine go on.
 */
#include "meta/offers/offers_flow_controller.h"

#include <memory>
#include <stdexcept>

#include "engine/ui/views/ui_view.h"
#include "meta/bundles/ui_iap_weapon_offer_view.h"
#include "meta/offer_buttons/offer_buttons_controller.h"
#include "meta/offer_buttons/offer_buttons_factory.h"
#include "meta/offer_buttons/ui_offer_button.h"
#include "meta/offer_views/ui_offer_view.h"
#include "meta/offer_views/ui_soft_offer_view.h"

namespace meta {

// The three screens go into one list under their common base, so that GetViewByType can search
// them.
OffersFlowController::OffersFlowController(OfferButtonsFactory& buttonsFactory, OfferButtonsDespawner& buttonsDespawner,
                                           OfferButtonsController& buttonsController, UISoftOfferView& softOffer,
                                           UIIapWeaponOfferView& weaponOffer,
                                           UIIapWeaponNoAdsOfferView& weaponNoAdsOffer)
    : _buttonsFactory(buttonsFactory),
      _buttonsDespawner(buttonsDespawner),
      _buttonsController(buttonsController),
      _offers{softOffer, weaponOffer, weaponNoAdsOffer} {}

void OffersFlowController::Initialize() {
    // Buttons come and go, so the click handler is attached as each one spawns and dropped as it
    // despawns. A button spawned before Initialize would not react to clicks.
    _buttonsFactory.Spawned.Add(
        this, [this](UIOfferButton& button) { button.Clicked.Add(this, &OffersFlowController::OnButtonClicked); });
    _buttonsDespawner.Despawned.Add(this, [this](UIOfferButton& button) { button.Clicked.RemoveAll(this); });
}

void OffersFlowController::Dispose() {
    _buttonsFactory.Spawned.RemoveAll(this);
    _buttonsDespawner.Despawned.RemoveAll(this);
}

void OffersFlowController::HideOffer(UIOfferView& view) { view.HideView(); }

void OffersFlowController::ShowOffer(UIOfferView& view, Callback<> closedCallback) {
    view.ShowView(std::move(closedCallback));
}

// The type is taken by value because a coroutine can outlive the caller's argument.
Routine OffersFlowController::ShowOfferAndWaitForClose(std::string type) {
    const Ref<UIOfferView> view = GetViewByType(type);
    // Shared between the routine and the callback, so the flag stays valid for whichever of them
    // lasts longer.
    const auto isClosed = std::make_shared<bool>(false);
    ShowOffer(*view, {view.Get(), [this, view, isClosed] {
                          HideOffer(*view);
                          *isClosed = true;
                      }});
    // The callback is lost when another opener replaces it, or when something else hides the screen.
    co_await WaitUntil([&] { return *isClosed || !view || view->VisibilityState() == EViewState::Hidden; });
}

void OffersFlowController::OnButtonClicked(UIOfferButton& button) {
    const Ref<UIOfferView> view = GetViewByType(button.Type());
    // The button is held as a Ref and tested on closing, since it may be gone by the time the
    // player leaves the screen.
    ShowOffer(*view, {this, [this, view, button = Ref<UIOfferButton>(button)] {
                          HideOffer(*view);
                          if (button) _buttonsController.RestoreButton(*button);
                      }});
}

UIOfferView& OffersFlowController::GetViewByType(std::string_view type) const {
    for (const Ref<UIOfferView>& view : _offers) {
        if (view->Type() == type) return *view;
    }
    throw std::invalid_argument(fmt::format("OffersFlowController: no screen exists for offer type {}", type));
}

} // namespace meta
