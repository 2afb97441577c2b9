#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
}

namespace meta {

class OfferAvailableState;
class OfferButtonsDespawner;
class OfferButtonsFactory;
class OffersConfigsManager;
class UIOfferButton;

/// Keeps one button for each available offer, which appears when the offer's interval has run.
class OfferButtonsController final : public Object, public IInitializable, public IDisposable {
public:
    OfferButtonsController(OfferButtonsFactory& factory, OfferButtonsDespawner& despawner,
                           OffersConfigsManager& offersConfigsManager, OfferAvailableState& offerAvailableState,
                           foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Dispose() override;

    // With the button area.
    void ShowButtons(const std::vector<std::string>& types);
    void HideButtons(const std::vector<std::string>& types);
    /// Once the screen that the button opened has closed.
    void RestoreButton(UIOfferButton& button);
    // Around pop-ups. Intervals keep running in between.
    void Deactivate();
    void Activate();

    void SetAllButtonsActive(bool isActive);
    void RemoveUnavailableOffers();

private:
    struct Offer {
        std::string type;
        bool canSpawn = false;
        /// Holds a finished routine once the interval has run out.
        std::optional<RoutineHandle> interval{};
        Ref<UIOfferButton> button{};
    };

    Offer& OfferOf(std::string_view type);
    bool IsAvailable(const Offer& offer) const;
    void Resume(Offer& offer);
    void TryStartInterval(Offer& offer);
    Routine WaitForOfferIntervalRoutine(std::string type);
    void SpawnButton(Offer& offer);
    void RemoveButton(Offer& offer);
    void ForgetInterval(Offer& offer);
    void RemoveSpentOffers();
    void OnButtonClicked(UIOfferButton& button);
    void OnAvailabilityChanged();

    OfferButtonsFactory& _factory;
    OfferButtonsDespawner& _despawner;
    OffersConfigsManager& _offersConfigsManager;
    OfferAvailableState& _offerAvailableState;
    foundation::SceneRoutinesRunner& _routinesRunner;

    /// In the order in which their types became known.
    std::vector<Offer> _offers;
    /// A used button that goes at the next restore.
    Ref<UIOfferButton> _expiredOffer;
    bool _isListening = false;
};

} // namespace meta
