/*
 * Keeps a record for each offer type and brings its button on screen once the offer is available
 * and its interval has run. Resume is the way back for offers after a pause, and picks between
 * showing, waiting and spawning. A click blocks all offers until ShowButtons or RestoreButton
 * resumes them. Records are never erased, only their buttons and intervals are, so looping over
 * the list while removing buttons is fine.
 */
#include "meta/offer_buttons/offer_buttons_controller.h"

#include <algorithm>
#include <utility>

#include "foundation/routines/routines_runner.h"
#include "meta/offer_buttons/offer_buttons_factory.h"
#include "meta/offer_buttons/ui_offer_button.h"
#include "meta/offers/offer_available_state.h"
#include "meta/offers/offers_configs_manager.h"

namespace meta {

OfferButtonsController::OfferButtonsController(OfferButtonsFactory& factory, OfferButtonsDespawner& despawner,
                                               OffersConfigsManager& offersConfigsManager,
                                               OfferAvailableState& offerAvailableState,
                                               foundation::SceneRoutinesRunner& routinesRunner)
    : _factory(factory),
      _despawner(despawner),
      _offersConfigsManager(offersConfigsManager),
      _offerAvailableState(offerAvailableState),
      _routinesRunner(routinesRunner) {}

void OfferButtonsController::Initialize() {
    _offerAvailableState.Changed.Add(this, &OfferButtonsController::OnAvailabilityChanged);
    _isListening = true;
}

void OfferButtonsController::Dispose() {
    _offerAvailableState.Changed.RemoveAll(this);
    _isListening = false;
    for (Offer& offer : _offers) {
        offer.canSpawn = false;
        if (offer.interval) offer.interval->Stop();
        offer.interval.reset();
    }
}

void OfferButtonsController::ShowButtons(const std::vector<std::string>& types) {
    // Used and unavailable buttons go first, otherwise Resume would show a used one again.
    RemoveSpentOffers();
    for (const std::string& type : types) Resume(OfferOf(type));
}

void OfferButtonsController::HideButtons(const std::vector<std::string>& types) {
    for (const std::string& type : types) OfferOf(type).canSpawn = false;
    SetAllButtonsActive(false);
}

void OfferButtonsController::RestoreButton(UIOfferButton& button) {
    // Copied up front, because the next call may despawn this very button.
    const std::string type = button.Type();
    RemoveSpentOffers();
    for (Offer& offer : _offers) Resume(offer);
    // Covers a type that has no record yet. For a known one the second call changes nothing
    // further.
    Resume(OfferOf(type));
}

void OfferButtonsController::Deactivate() {
    SetAllButtonsActive(false);
    _isListening = false;
}

void OfferButtonsController::Activate() {
    // Availability changes were ignored while inactive, so buttons that lost their offer in the
    // meantime are removed before the rest is shown.
    RemoveUnavailableOffers();
    SetAllButtonsActive(true);
    _isListening = true;
}

void OfferButtonsController::SetAllButtonsActive(bool isActive) {
    for (const Offer& offer : _offers) {
        if (offer.button) offer.button->SetActive(isActive);
    }
}

void OfferButtonsController::RemoveUnavailableOffers() {
    for (Offer& offer : _offers) {
        if (offer.button && !IsAvailable(offer)) RemoveButton(offer);
    }
}

void OfferButtonsController::RemoveSpentOffers() {
    // Emptied as it is read, so a used button is handled once.
    const Ref<UIOfferButton> expired = std::exchange(_expiredOffer, nullptr);
    for (Offer& offer : _offers) {
        if (expired && offer.button == expired) RemoveButton(offer);
    }
    RemoveUnavailableOffers();
}

OfferButtonsController::Offer& OfferButtonsController::OfferOf(std::string_view type) {
    const auto found = std::ranges::find(_offers, type, &Offer::type);
    // Adding a record can move the whole vector, so a reference to an Offer must not be kept
    // across a call with a new type.
    return found != _offers.end() ? *found : _offers.emplace_back(Offer{std::string(type)});
}

bool OfferButtonsController::IsAvailable(const Offer& offer) const {
    return _offerAvailableState.IsAvailable(*_offersConfigsManager.GetOfferConfigData(offer.type));
}

// An existing button is shown and made clickable again. Without one, a missing interval is
// started, a finished one spawns the button at once, and a running one is left to spawn it later.
void OfferButtonsController::Resume(Offer& offer) {
    offer.canSpawn = true;
    if (!IsAvailable(offer)) return;
    if (offer.button) {
        offer.button->SetActive(true);
        offer.button->SetInteractable(true);
    } else if (!offer.interval) {
        TryStartInterval(offer);
    } else if (!*offer.interval) {
        SpawnButton(offer);
    }
}

void OfferButtonsController::TryStartInterval(Offer& offer) {
    // A handle that is set, running or finished, blocks a new start; ForgetInterval has to clear
    // it first.
    if (!offer.interval) offer.interval = _routinesRunner.StartRoutine(WaitForOfferIntervalRoutine(offer.type));
}

// Takes the type by value, as the coroutine outlives its caller's argument. The record is looked
// up after the wait, because the vector may have moved by then.
Routine OfferButtonsController::WaitForOfferIntervalRoutine(std::string type) {
    co_await Seconds(_offersConfigsManager.GetRepeatTimeInterval(type));
    Offer& offer = OfferOf(type);
    // If spawning is blocked at this moment nothing appears, but the finished handle stays, and
    // the next Resume spawns without a further wait.
    if (offer.canSpawn && !offer.button) SpawnButton(offer);
}

void OfferButtonsController::SpawnButton(Offer& offer) {
    offer.button = _factory.Spawn(offer.type);
    offer.button->Clicked.Add(this, &OfferButtonsController::OnButtonClicked);
}

void OfferButtonsController::RemoveButton(Offer& offer) {
    UIOfferButton& button = *std::exchange(offer.button, nullptr);
    button.Clicked.RemoveAll(this);
    // The offer's next button has to wait for a full interval again.
    ForgetInterval(offer);
    _despawner.Despawn(button);
}

void OfferButtonsController::ForgetInterval(Offer& offer) {
    if (offer.interval) offer.interval->Stop();
    offer.interval.reset();
}

void OfferButtonsController::OnButtonClicked(UIOfferButton& button) {
    for (Offer& offer : _offers) {
        if (offer.button) offer.button->SetInteractable(false);
        offer.canSpawn = false;
    }
    // Only remembered here; the button stays until RemoveSpentOffers runs.
    if (_offersConfigsManager.IsOfferExpiriable(button.Type())) _expiredOffer = button;
}

void OfferButtonsController::OnAvailabilityChanged() {
    if (!_isListening) return;
    for (Offer& offer : _offers) {
        offer.canSpawn = IsAvailable(offer);
        // The button is hidden rather than removed, so it can return as soon as the offer does.
        // The interval restarted then ends without effect, as a button is already there.
        if (offer.button) offer.button->SetActive(offer.canSpawn);
        offer.canSpawn ? TryStartInterval(offer) : ForgetInterval(offer);
    }
}

} // namespace meta
