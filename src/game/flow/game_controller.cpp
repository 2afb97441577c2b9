#include "game/flow/game_controller.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/flow/flow_controller.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_level_loader_controller.h"
#include "game/record/game_level_analytics_controller.h"

namespace game {
namespace {

/// Long enough for the menu to have gone once a fight begins.
constexpr float SECONDS_TO_LEAVE_THE_MENU = 2;

} // namespace

bool GameController::IsGameReady() { return GameLevelLoaderController::IsGameReady(); }
float GameController::LoadProgress() { return GameLevelLoaderController::LoadProgress(); }
bool GameController::IsGameShown() { return GameLevelLoaderController::IsGameShown(); }

GameController::GameController(GameLevelLoaderController& levelLoader, GamePrefsController& prefs,
                               GameLevelAnalyticsController& analytics, foundation::SceneRoutinesRunner& routinesRunner,
                               FlowController& flowController)
    : _gameLevelLoaderController(levelLoader),
      _gamePrefsController(prefs),
      _gameLevelAnalyticsController(analytics),
      _routinesRunner(routinesRunner),
      _flowController(flowController) {}

void GameController::Initialize() { _routinesRunner.StartRoutine(InitializeRoutine()); }

void GameController::SetGameState(bool isActive, bool force) {
    if (!force && _isGameActive == isActive) return;
    _isGameActive = isActive;
    // A picture that a fight had to make, such as the red edges of being hurt, stays while fights draw it.
    Graphics::HoldInterfacePictures(isActive);
    if (isActive) _routinesRunner.StartRoutine(ReleaseMenuPicturesRoutine());
    GameActiveChanged(isActive);
}

void GameController::LoadCurrentLevel(Callback<> callback) {
    _gameLevelLoaderController.LoadCurrentLevel(std::move(callback));
}

Routine GameController::InitializeRoutine() {
    // By the next frame the whole scene has initialised, and the record has been read.
    co_await NextFrame();
    co_await WaitUntil([this] { return _flowController.IsInitialized(); });
    ReportInterruptedRun();
    NextLevel();
}

// The screens of the menu and of loading are drawn from large pictures, megabytes each on the graphics driver, which
// no fight shows. They are made again when next shown, between fights.
Routine GameController::ReleaseMenuPicturesRoutine() {
    co_await RealSeconds(SECONDS_TO_LEAVE_THE_MENU);
    if (_isGameActive) Texture::ReleaseUndrawnPictures(SECONDS_TO_LEAVE_THE_MENU / 2);
}

void GameController::ReportInterruptedRun() {
    GamePrefsController::LastLevelData record = _gamePrefsController.LastLevel();
    if (!record.IsGameStartedButNotCompleted) return;
    // A report that fails would otherwise stop this launch and every later one.
    Guarded([this] { _gameLevelAnalyticsController.SendLevelFinish(0); });
    record.IsGameStartedButNotCompleted = false;
    _gamePrefsController.SetLevelData(record);
}

} // namespace game
