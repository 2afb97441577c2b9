#include "game/flow/game_level_starter_controller.h"

#include "foundation/haptics/vibrations_controller.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_loader_controller.h"
#include "game/flow/player_spawner.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/record/game_level_analytics_controller.h"
#include "game/screens/game_ui_signals_listener.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "player/rent/guns_rent_controller.h"
#include "services/advertising/advertisement.h"
#include "ui/menu/ui_game_menu.h"
#include "ui/results/ui_level_lose_view.h"
#include "ui/results/ui_level_win_view.h"

namespace game {
namespace {

constexpr const char* WIN_VIEW_PLACEMENT = "win_view/continue";
constexpr const char* LOSE_VIEW_PLACEMENT = "lose_view";

} // namespace

GameLevelStarterController::GameLevelStarterController(
    GameController& gameController, GameLevelDataController& levelData, GameLevelAnalyticsController& analytics,
    GameUISignalsListener& signalsListener, LevelsController& levelsController, ui::UIGameMenu& gameMenu,
    ui::UILevelLoseView& loseView, ui::UILevelWinView& winView, foundation::VibrationsController& vibrations,
    foundation::SceneRoutinesRunner& routinesRunner, services::Advertisement& advertisement,
    ILevelsSystem& levelsSystem, player::GunsRentController& gunsRent, PlayerSpawner& playerSpawner)
    : _gameController(gameController),
      _gameLevelDataController(levelData),
      _gameLevelAnalyticsController(analytics),
      _gameUiSignalsListener(signalsListener),
      _levelsController(levelsController),
      _gameMenu(gameMenu),
      _levelLoseView(loseView),
      _levelWinView(winView),
      _vibrationsController(vibrations),
      _routinesRunner(routinesRunner),
      _advertisement(advertisement),
      _levelsSystem(levelsSystem),
      _gunsRentController(gunsRent),
      _playerSpawner(playerSpawner) {}

void GameLevelStarterController::Initialize() {
    _gameMenu.StartClicked.Add(this, &GameLevelStarterController::StartGame);
    _levelLoseView.ContinueClicked.Add(this, &GameLevelStarterController::TryRestartLevel);
    _levelWinView.ContinueClicked.Add(this, &GameLevelStarterController::TryContinueGame);
    _gameUiSignalsListener.WinViewShopClosed.Add(this, &GameLevelStarterController::TryContinueGame);
}

void GameLevelStarterController::StartGame() {
    if (_gameController.IsGameActive() || _startGameRoutine) return;
    _vibrationsController.Vibrate(foundation::EVibrationId::SELECTION);
    _startGameRoutine = _routinesRunner.StartRoutine(StartGameRoutine());
}

Routine GameLevelStarterController::StartGameRoutine() {
    co_await WaitUntil(&GameController::IsGameReady);
    const Ref<player::ArmsActor> actor = _playerSpawner.Actor();
    const Ref<player::Weapon> gun = actor->Gun();
    co_await _gunsRentController.TryRentGunRoutine(_levelsController.CurrentLevelNumber(),
                                                   *_levelsController.CurrentLevelConfig());
    // A rented gun comes in a later frame, and is readied for the driver as the loading screen readied the level.
    co_await WaitWhile([actor] { return actor->IsGunComing(); });
    if (actor->Gun() != gun) co_await GameLevelLoaderController::WarmUpRoutine();
    _gameLevelDataController.SaveCurrentLevelData(GameLevelDataController::StateId::Start);
    // A report that fails must not keep the player from playing.
    Guarded([this] { _gameLevelAnalyticsController.TrackLevelStart(); });
    _levelsController.CurrentLevelSegment()->Activate();
    _gameController.SetGameState(true);
}

void GameLevelStarterController::TryContinueGame() { ShowInterstitial(WIN_VIEW_PLACEMENT, &GameController::NextLevel); }

void GameLevelStarterController::TryRestartLevel() {
    ShowInterstitial(LOSE_VIEW_PLACEMENT, &GameController::RestartLevel);
}

void GameLevelStarterController::ShowInterstitial(const std::string& placement, void (GameController::*proceed)()) {
    if (_gameController.IsGameActive() || !GameController::IsGameReady()) return;
    _advertisement.TryShowInterstitial(placement, _levelsSystem.LevelNumber(), {&_gameController, proceed});
}

} // namespace game
