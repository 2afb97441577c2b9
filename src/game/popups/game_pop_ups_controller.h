/*
 * Declares the controller that decides when pop-ups appear over the menu. Handlers take in level
 * loads, map view transitions, finished games and ratings, while the pop-ups themselves are shown
 * by routines that can span many frames. Handlers and routines share the flags, the routine handle
 * and the rotation index kept here. The collaborators are plain references, so each of them must
 * outlive the controller.
 */
#pragma once

#include "game/record/game_level_data_controller.h"

namespace foundation {
class SceneRoutinesRunner;
}
namespace meta {
class OfferAvailableState;
class OfferButtonsController;
class OffersConfigsManager;
class OffersFlowController;
class UILocationsLevelMapView;
} // namespace meta
namespace services {
class RateUs;
}

namespace game {

class GameLevelFinisherController;
class GameLevelLoaderController;
class GamePopUpsConfig;

/// Shows offers over the menu after each load, and after a win the rate-us prompt.
class GamePopUpsController final : public Object, public IInitializable, public IDisposable {
public:
    GamePopUpsController(services::RateUs& rateUs, GameLevelLoaderController& levelLoader,
                         GameLevelFinisherController& levelFinisher, const GamePopUpsConfig& config,
                         meta::OffersConfigsManager& offersConfigs, meta::OfferAvailableState& offerAvailableState,
                         meta::OffersFlowController& offersFlow, foundation::SceneRoutinesRunner& routinesRunner,
                         ILevelsSystem& levelsSystem, meta::UILocationsLevelMapView& levelMapView,
                         meta::OfferButtonsController& offerButtons);

    void Initialize() override;
    void Dispose() override;

    void ResetAttemptsCount();

private:
    void OnLevelLoaded();
    void OnLevelMapViewTransitionActiveStateChanged(bool isActive);
    void OnGameFinished(GameLevelDataController::StateId state);
    // The flag starts false, so this changes something only after the prompt has been marked open.
    void OnRated() { _isRateUsOpen = false; }

    void StartShowPopupsRoutine();
    void StopShowPopupsRoutine();
    Routine ShowPopUpsRoutine();
    Routine TryShowIapOffers();
    Routine TryShowAllOffers();
    Routine TryShowNextOffer();
    /// The configured types that are available and due, in configured order.
    std::vector<std::string> GetAvailableOffers() const;
    /// Advances the rotation before it is used, back to 0 past `maxIndex`.
    void UpdateNextAvailableOfferIndex(int maxIndex);
    // The type is taken by value so that the routine owns its string; a reference could dangle if
    // the caller's string went before the routine ended.
    Routine TryShowOffer(std::string type);
    Routine TryShowRateUs(int levelNumber);
    bool IsOfferAvailable(const std::string& type) const;
    bool ShouldShowOffer(const std::string& type) const;

    services::RateUs& _rateUs;
    GameLevelLoaderController& _gameLevelLoaderController;
    GameLevelFinisherController& _gameLevelFinisherController;
    const GamePopUpsConfig& _popUpConfigs;
    meta::OffersConfigsManager& _offersConfigsManager;
    meta::OfferAvailableState& _offerAvailableState;
    meta::OffersFlowController& _offersFlowController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    ILevelsSystem& _levelsSystem;
    meta::UILocationsLevelMapView& _levelMapView;
    meta::OfferButtonsController& _offerButtonsController;
    bool _wasLastGameWin = false;
    bool _isRateUsOpen = false;
    RoutineHandle _showPopUpsRoutine;
    // An index into a list that GetAvailableOffers returns anew, not a lasting offer id. As it
    // advances before use, with a maxIndex of 2 the picks run 1, 2, 0.
    int _nextAvailableOfferIndex = 0;
};

} // namespace game
