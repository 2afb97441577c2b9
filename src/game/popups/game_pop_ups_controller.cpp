/*
 * Shows offers and then a rating prompt after a level has loaded and the map transition is over.
 * Both events lead to one routine, which hides the offer buttons, waits for each popup to close
 * and brings the buttons back. The attempts in GamePopUpsDataStorage choose the offers: with none
 * counted the whole list is tried, otherwise a single offer in rotation. The result of a finished
 * level is only noted, and the next pass uses it.
 */
#include "game/popups/game_pop_ups_controller.h"

#include "foundation/routines/routines_runner.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/flow/game_level_loader_controller.h"
#include "game/levels/levels_system.h"
#include "game/popups/game_pop_ups_config.h"
#include "game/popups/game_pop_ups_data_storage.h"
#include "meta/level_map/ui_locations_level_map_view.h"
#include "meta/offer_buttons/offer_buttons_controller.h"
#include "meta/offers/offer_available_state.h"
#include "meta/offers/offers_configs_manager.h"
#include "meta/offers/offers_flow_controller.h"
#include "services/rate_us/rate_us.h"

namespace game {
namespace {

constexpr const char* RATE_US_PLACEMENT = "menu_view";

} // namespace

GamePopUpsController::GamePopUpsController(services::RateUs& rateUs, GameLevelLoaderController& levelLoader,
                                           GameLevelFinisherController& levelFinisher, const GamePopUpsConfig& config,
                                           meta::OffersConfigsManager& offersConfigs,
                                           meta::OfferAvailableState& offerAvailableState,
                                           meta::OffersFlowController& offersFlow,
                                           foundation::SceneRoutinesRunner& routinesRunner, ILevelsSystem& levelsSystem,
                                           meta::UILocationsLevelMapView& levelMapView,
                                           meta::OfferButtonsController& offerButtons)
    : _rateUs(rateUs),
      _gameLevelLoaderController(levelLoader),
      _gameLevelFinisherController(levelFinisher),
      _popUpConfigs(config),
      _offersConfigsManager(offersConfigs),
      _offerAvailableState(offerAvailableState),
      _offersFlowController(offersFlow),
      _routinesRunner(routinesRunner),
      _levelsSystem(levelsSystem),
      _levelMapView(levelMapView),
      _offerButtonsController(offerButtons) {}

void GamePopUpsController::Initialize() {
    _gameLevelLoaderController.LevelLoaded.Add(this, &GamePopUpsController::OnLevelLoaded);
    _gameLevelFinisherController.Finished.Add(this, &GamePopUpsController::OnGameFinished);
    _levelMapView.TransitionActiveStateChanged.Add(this,
                                                   &GamePopUpsController::OnLevelMapViewTransitionActiveStateChanged);
    _rateUs.Rated.Add(this, &GamePopUpsController::OnRated);
    // Starts the count afresh, so that the first pass tries the whole list.
    ResetAttemptsCount();
}

void GamePopUpsController::Dispose() {
    _gameLevelLoaderController.LevelLoaded.Remove(this, &GamePopUpsController::OnLevelLoaded);
    _gameLevelFinisherController.Finished.Remove(this, &GamePopUpsController::OnGameFinished);
    _levelMapView.TransitionActiveStateChanged.Remove(
        this, &GamePopUpsController::OnLevelMapViewTransitionActiveStateChanged);
    _rateUs.Rated.Remove(this, &GamePopUpsController::OnRated);
    StopShowPopupsRoutine();
}

void GamePopUpsController::StopShowPopupsRoutine() {
    _showPopUpsRoutine.Stop();
    // StartShowPopupsRoutine tests this handle, so it is emptied along with the stop.
    _showPopUpsRoutine = {};
}

void GamePopUpsController::ResetAttemptsCount() { GamePopUpsDataStorage::ResetAttemptsToRequest(); }

void GamePopUpsController::OnLevelLoaded() {
    // During a transition nothing starts here; the end of the transition starts the pass instead.
    if (!_levelMapView.IsTransitionActive()) StartShowPopupsRoutine();
}

void GamePopUpsController::OnLevelMapViewTransitionActiveStateChanged(bool isActive) {
    if (!isActive) StartShowPopupsRoutine();
}

void GamePopUpsController::OnGameFinished(GameLevelDataController::StateId state) {
    _wasLastGameWin = state == GameLevelDataController::StateId::Win;
}

// A pass that ran beside another would open a second offer over the first, count twice, and bring the offer
// buttons back while the other still shows its offers; a load that comes while one runs is served by it.
void GamePopUpsController::StartShowPopupsRoutine() {
    if (!_showPopUpsRoutine) _showPopUpsRoutine = _routinesRunner.StartRoutine(ShowPopUpsRoutine());
}

Routine GamePopUpsController::ShowPopUpsRoutine() {
    _offerButtonsController.Deactivate();
    co_await TryShowIapOffers();
    // The level number is read only after the offers have closed.
    co_await TryShowRateUs(_levelsSystem.LevelNumber());
    _offerButtonsController.Activate();
}

Routine GamePopUpsController::TryShowIapOffers() {
    co_await (GamePopUpsDataStorage::HasAttemptsToRequest() ? TryShowNextOffer() : TryShowAllOffers());
    // Every completed pass counts, even one that found no offer to show. The count moves only
    // after the choice above and the filter in ShouldShowOffer have used it.
    GamePopUpsDataStorage::IncAttemptsToRequest();
}

Routine GamePopUpsController::TryShowAllOffers() {
    // Repeat periods are not consulted here, only availability, which is checked anew just before
    // each offer.
    for (const std::string& type : _popUpConfigs.OffersTypes()) co_await TryShowOffer(type);
}

Routine GamePopUpsController::TryShowNextOffer() {
    const std::vector<std::string> types = GetAvailableOffers();
    if (types.empty()) co_return;
    // The index is a position in the filtered list, which can change between passes, so it is
    // fitted to the current size before use.
    UpdateNextAvailableOfferIndex(static_cast<int>(types.size()) - 1);
    co_await TryShowOffer(types[static_cast<size_t>(_nextAvailableOfferIndex)]);
}

std::vector<std::string> GamePopUpsController::GetAvailableOffers() const {
    std::vector<std::string> types = _popUpConfigs.OffersTypes();
    // Availability must be tested first: it copes with an unknown type, while ShouldShowOffer
    // looks up the config unguarded.
    std::erase_if(types, [this](const std::string& type) { return !IsOfferAvailable(type) || !ShouldShowOffer(type); });
    return types;
}

void GamePopUpsController::UpdateNextAvailableOfferIndex(int maxIndex) {
    // With three offers the highest index is 2, so 0, 1 and 2 are followed by 0 again. If the list
    // has shrunk, an index beyond its end also goes back to 0.
    if (++_nextAvailableOfferIndex > maxIndex) _nextAvailableOfferIndex = 0;
}

// Taken by value, because the coroutine outlives the call and a reference could dangle by the time
// it resumes.
Routine GamePopUpsController::TryShowOffer(std::string type) {
    if (IsOfferAvailable(type)) co_await _offersFlowController.ShowOfferAndWaitForClose(type);
}

// Without a view to open, the prompt could never be closed and the offer buttons would stay hidden.
Routine GamePopUpsController::TryShowRateUs(int levelNumber) {
    // The win is used up here even if the prompt cannot be shown, so one win allows one try at
    // most.
    if (!std::exchange(_wasLastGameWin, false) || !_rateUs.CanShow()) co_return;
    // Set before the request, since setting it afterwards would overwrite a change made during the
    // call, and the wait might not end.
    _isRateUsOpen = true;
    if (_rateUs.TryRequest(levelNumber, RATE_US_PLACEMENT)) co_await WaitWhile([this] { return _isRateUsOpen; });
}

// An unknown type is logged and counts as unavailable.
bool GamePopUpsController::IsOfferAvailable(const std::string& type) const {
    bool isAvailable = false;
    Guarded([&] { isAvailable = _offerAvailableState.IsAvailable(*_offersConfigsManager.GetOfferConfigData(type)); });
    return isAvailable;
}

bool GamePopUpsController::ShouldShowOffer(const std::string& type) const {
    const auto data = _offersConfigsManager.GetOfferConfigData(type);
    const auto* repeated = data->As<meta::IRepeatedOfferData>();
    const int period = repeated ? repeated->ShowEveryNLevel() : 0;
    // Offers that are not repeated have period 0 and are always let through, which also keeps zero
    // out of the division below.
    if (period == 0 || !GamePopUpsDataStorage::HasAttemptsToRequest()) return true;
    // With a period of 3, the offer is let through when the count is 3, 6 or 9, and left out at 4
    // and 5.
    return GamePopUpsDataStorage::GetAttemptsToRequest() % period == 0;
}

} // namespace game
