/*
 * Turns clicks on the menu and the result screens into level flow. A start click begins a routine
 * that waits for the game to be ready, tries the gun rent, saves and reports the start, then
 * activates the current segment and sets the game active. A continue from the win or lose screen
 * goes through one shared interstitial step, whose callback asks the GameController for the next
 * level or a restart. Both paths turn requests away while a run is active.
 */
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

constexpr std::string_view WIN_VIEW = "win_view";
constexpr std::string_view LOSE_VIEW = "lose_view";
constexpr std::string_view CONTINUE = "continue";
constexpr std::string_view SHOP_CLOSED = "continue";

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
    _gameMenu.StartClicked.Add(this, &GameLevelStarterController::OnStartClicked);
    _levelLoseView.ContinueClicked.Add(this, &GameLevelStarterController::OnLoseViewContinueClicked);
    _levelWinView.ContinueClicked.Add(this, &GameLevelStarterController::OnWinViewContinueClicked);
    _gameUiSignalsListener.WinViewShopClosed.Add(this, &GameLevelStarterController::OnWinViewShopClosed);
}

// Each Remove names the same object and handler as its Add in Initialize, so a new subscription
// needs a line in both methods.
void GameLevelStarterController::Dispose() {
    _gameMenu.StartClicked.Remove(this, &GameLevelStarterController::OnStartClicked);
    _levelLoseView.ContinueClicked.Remove(this, &GameLevelStarterController::OnLoseViewContinueClicked);
    _levelWinView.ContinueClicked.Remove(this, &GameLevelStarterController::OnWinViewContinueClicked);
    _gameUiSignalsListener.WinViewShopClosed.Remove(this, &GameLevelStarterController::OnWinViewShopClosed);
}

void GameLevelStarterController::OnWinViewContinueClicked() {
    // Gives the placement "win_view/continue"; a continue from the lose screen passes plain
    // "lose_view" with no second part.
    TryContinueGame(fmt::format("{}/{}", WIN_VIEW, CONTINUE));
}

void GameLevelStarterController::OnWinViewShopClosed() { TryContinueGame(fmt::format("{}/{}", WIN_VIEW, SHOP_CLOSED)); }

void GameLevelStarterController::OnLoseViewContinueClicked() { TryRestartLevel(std::string(LOSE_VIEW)); }

void GameLevelStarterController::StartGame() {
    // The game turns active only in the routine's last step, so the handle is what stops a second
    // click from starting a second routine during the waits.
    if (_gameController.IsGameActive() || _startGameRoutine) return;
    _vibrationsController.Vibrate(foundation::EVibrationId::SELECTION);
    _startGameRoutine = _routinesRunner.StartRoutine(StartGameRoutine());
}

Routine GameLevelStarterController::StartGameRoutine() {
    // An early start click is kept, not dropped: the routine waits here and goes on once the game
    // is ready.
    co_await WaitUntil(&GameController::IsGameReady);
    const Ref<player::ArmsActor> actor = _playerSpawner.Actor();
    // Remembered before the rent, so that a changed gun can be told from the old one afterwards.
    const Ref<player::Weapon> gun = actor->Gun();
    co_await _gunsRentController.TryRentGunRoutine(_levelsController.CurrentLevelNumber(),
                                                   *_levelsController.CurrentLevelConfig());
    // A rented gun comes in a later frame, and is readied for the driver as the loading screen readied the level.
    co_await WaitWhile([actor] { return actor->IsGunComing(); });
    // With the same gun still in hand the warm-up is skipped, and its frames do not delay the
    // start.
    if (actor->Gun() != gun) co_await GameLevelLoaderController::WarmUpRoutine();
    _gameLevelDataController.SaveCurrentLevelData(GameLevelDataController::StateId::Start);
    // A report that fails must not keep the player from playing.
    Guarded([this] { _gameLevelAnalyticsController.TrackLevelStart(); });
    // The segment is activated before the game turns active, so listeners of the active state find
    // it already activated. LaterSegmentsActivator handles only segments that follow another, so
    // the first one depends on this call.
    _levelsController.CurrentLevelSegment()->Activate();
    _gameController.SetGameState(true);
}

void GameLevelStarterController::TryContinueGame(const std::string& placement) {
    if (_gameController.IsGameActive()) return;
    ShowInterstitial(placement, &GameLevelStarterController::ContinueGame);
}

void GameLevelStarterController::TryRestartLevel(const std::string& placement) {
    if (_gameController.IsGameActive()) return;
    ShowInterstitial(placement, &GameLevelStarterController::RestartLevel);
}

// Shared by continue and restart: the member pointer is bound to this object and says which of the
// two follows the advertisement.
void GameLevelStarterController::ShowInterstitial(const std::string& placement,
                                                  void (GameLevelStarterController::*callback)()) {
    // The screens can still send a continue once one has led into loading (the shop closed behind the win screen's
    // own continue): it would ask for a second advertisement over the loading screen, for a load already under way.
    if (!GameController::IsGameReady()) return;
    // The level number is read before the callback runs, so after a win it is passed as it stood
    // before NextLevel.
    _advertisement.TryShowInterstitial(placement, _levelsSystem.LevelNumber(), {this, callback});
}

void GameLevelStarterController::ContinueGame() { _gameController.NextLevel(); }

void GameLevelStarterController::RestartLevel() { _gameController.RestartLevel(); }

} // namespace game
