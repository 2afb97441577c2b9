#include "game/flow/game_pause_controller.h"

#include "engine/ui/views/views.h"
#include "foundation/lifecycle/lifecycle_events_handler.h"
#include "foundation/time/global_time_scale_manager.h"
#include "game/flow/game_controller.h"
#include "game/record/game_prefs_controller.h"

namespace game {

GamePauseController::GamePauseController(GameController& gameController, GamePrefsController& prefs,
                                         GameLevelDataController& levelData,
                                         foundation::LifecycleEventsHandler& lifecycleEvents,
                                         foundation::GlobalTimeScaleManager& timeScaleManager)
    : _gameController(gameController),
      _gamePrefsController(prefs),
      _gameLevelDataController(levelData),
      _lifecycleEventsHandler(lifecycleEvents),
      _globalTimeScaleManager(timeScaleManager) {}

void GamePauseController::Initialize() {
    _lifecycleEventsHandler.ApplicationFocusChanged.Add(this, &GamePauseController::OnApplicationFocusChanged);
    _gameController.GameActiveChanged.Add(this, &GamePauseController::OnGameActiveChanged);
    Views::Commanded().Add(this, &GamePauseController::OnPauseSignalReceived);
}

void GamePauseController::Dispose() {
    _lifecycleEventsHandler.ApplicationFocusChanged.Remove(this, &GamePauseController::OnApplicationFocusChanged);
    _gameController.GameActiveChanged.Remove(this, &GamePauseController::OnGameActiveChanged);
    Views::Commanded().Remove(this, &GamePauseController::OnPauseSignalReceived);
    // The time scale outlives the scene.
    for (bool& holdsPause : _holdsPause) {
        if (std::exchange(holdsPause, false)) _globalTimeScaleManager.RequestUnpause();
    }
}

void GamePauseController::OnPauseSignalReceived(const ViewCommand& command) {
    const auto view = std::ranges::find_if(PAUSE_VIEWS, [&command](const PauseView& each) {
        return each.category == command.category && each.name == command.name;
    });
    if (view == std::end(PAUSE_VIEWS)) return;
    bool& holdsPause = _holdsPause[view - PAUSE_VIEWS];
    // This view manager gives no reverse commands, so a show or an instant show pauses and the rest unpause.
    if (command.IsShow()) {
        OnPauseMenuShow(holdsPause);
    } else {
        OnPauseMenuHide(holdsPause);
    }
}

void GamePauseController::OnPauseMenuShow(bool& holdsPause) {
    if (!_gameController.IsGameActive() || holdsPause) return;
    holdsPause = true;
    _globalTimeScaleManager.RequestPause();
    PauseStateChanged(true);
}

void GamePauseController::OnPauseMenuHide(bool& holdsPause) {
    if (!std::exchange(holdsPause, false)) return;
    _globalTimeScaleManager.RequestUnpause();
    PauseStateChanged(false);
}

void GamePauseController::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus) return SetGameStartedButNotCompleted(false);
    if (!_gameController.IsGameActive()) return;
    SetGameStartedButNotCompleted(true);
    _gameLevelDataController.SaveCurrentLevelData(GameLevelDataController::StateId::Close);
}

// A run that ends in the background has been reported, so the next launch must not report it again.
void GamePauseController::OnGameActiveChanged(bool isActive) {
    if (!isActive) SetGameStartedButNotCompleted(false);
}

// A mark that an earlier launch left is not ours to clear: the boot routine has yet to report that run.
void GamePauseController::SetGameStartedButNotCompleted(bool isUnfinished) {
    if (std::exchange(_wasAnalyticSavedButNotSent, isUnfinished) == isUnfinished) return;
    GamePrefsController::LastLevelData record = _gamePrefsController.LastLevel();
    record.IsGameStartedButNotCompleted = isUnfinished;
    _gamePrefsController.SetLevelData(record);
}

} // namespace game
