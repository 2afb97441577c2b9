#include "game/flow/game_level_loader_controller.h"

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "foundation/routines/routines_runner.h"
#include "game/flow/player_spawner.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/loading/levels_preloader_by_templates.h"
#include "game/segments/level_segment.h"
#include "player/actor/arms_actor.h"
#include "ui/menu/ui_level_loading_view.h"

namespace game {
namespace {

/// Long enough for what the loading screen covers to be no longer drawn.
constexpr double SECONDS_UNDER_THE_LOADING_SCREEN = 0.5;
/// What the graphics driver may have to build in one frame of the loading screen, so that it keeps moving: a software
/// driver takes from 20 ms to over 100 ms for each new mix of program and render state.
constexpr int NEW_DRAW_STATES_A_FRAME = 4;

struct Readiness {
    bool isGameReady = false;
    bool isWarmingUp = false;
    Ref<ui::UILevelLoadingView> loadingView;
};

} // namespace

bool GameLevelLoaderController::IsGameReady() { return Global<Readiness>().isGameReady; }
void GameLevelLoaderController::SetGameReady(bool isReady) { Global<Readiness>().isGameReady = isReady; }

float GameLevelLoaderController::LoadProgress() {
    const Readiness& readiness = Global<Readiness>();
    if (readiness.isGameReady) return 1;
    return readiness.isWarmingUp ? Graphics::WarmUpProgress() : 0;
}

bool GameLevelLoaderController::IsGameShown() {
    const Readiness& readiness = Global<Readiness>();
    return readiness.isGameReady && (!readiness.loadingView || readiness.loadingView->IsHidden());
}

Routine GameLevelLoaderController::WarmUpRoutine() {
    Graphics::BeginWarmUp();
    while (!Graphics::WarmUp(NEW_DRAW_STATES_A_FRAME)) co_await NextFrame();
}

GameLevelLoaderController::GameLevelLoaderController(ILevelsSystem& levelsSystem, LevelsController& levelsController,
                                                     PlayerSpawner& playerSpawner,
                                                     foundation::SceneRoutinesRunner& routinesRunner,
                                                     ui::UILevelLoadingView& levelLoadingView,
                                                     LevelsPreloaderByTemplates& preloader)
    : _levelsSystem(levelsSystem),
      _levelsController(levelsController),
      _playerSpawner(playerSpawner),
      _routinesRunner(routinesRunner),
      _levelLoadingView(levelLoadingView),
      _levelsPreloaderByTemplates(preloader) {}

void GameLevelLoaderController::Initialize() {
    Global<Readiness>().loadingView = _levelLoadingView;
    _levelsController.LevelLoaded.Add(this, &GameLevelLoaderController::OnLevelLoaded);
}

void GameLevelLoaderController::Dispose() {
    _levelsController.LevelLoaded.Remove(this, &GameLevelLoaderController::OnLevelLoaded);
}

void GameLevelLoaderController::LoadCurrentLevel(Callback<> callback) {
    // A second request while one loads is dropped: two routines would build the level twice and each report it.
    if (_loadRoutine) return;
    _currentLevelConfig = nullptr;
    SetGameReady(false);
    Global<Readiness>().isWarmingUp = false;
    // Started before the event, whose screen changes may send a signal that asks for a load again.
    _loadRoutine = _routinesRunner.StartRoutine(LoadCurrentLevelRoutine(std::move(callback)));
    LevelLoadStarted();
}

void GameLevelLoaderController::PreloadCurrentLevel(Callback<> callback) {
    const auto onPreloaded = [callback = std::move(callback)] {
        SetGameReady(true);
        callback();
    };
    _levelsPreloaderByTemplates.PreloadCurrentLevel({this, onPreloaded});
}

void GameLevelLoaderController::UnloadCurrentLevel(Callback<> callback) {
    _levelsController.UnloadCurrentLevel(std::move(callback));
}

void GameLevelLoaderController::OnLevelLoaded(const LevelConfig& levelConfig) { _currentLevelConfig = levelConfig; }

Routine GameLevelLoaderController::LoadCurrentLevelRoutine(Callback<> callback) {
    co_await NextFrame();
    co_await WaitUntil([this] { return _levelLoadingView.IsVisible() && _playerSpawner.Actor(); });
    // Screens, offers and icons shown once stay loaded, and their copies on the graphics driver would add up level
    // after level. What the new level shows is made again behind the loading screen.
    Texture::ReleaseUndrawn();
    _levelsSystem.LoadCurrent();
    co_await WaitUntil([this] { return _currentLevelConfig && IsSegmentInitialized(); });
    co_await WaitUntil([this] { return _playerSpawner.Actor()->IsGunSet(); });
    // The menu's screens, hidden by now, need not share the driver with what the level brings.
    Texture::ReleaseUndrawnPictures(SECONDS_UNDER_THE_LOADING_SCREEN);
    Global<Readiness>().isWarmingUp = true;
    co_await WarmUpRoutine();
    Global<Readiness>().isWarmingUp = false;

    _loadRoutine = {};
    SetGameReady(true);
    LevelLoaded(*_currentLevelConfig);
    callback();
}

bool GameLevelLoaderController::IsSegmentInitialized() const {
    const LevelSegment* segment = _levelsController.CurrentLevelSegment();
    return segment && segment->IsInitialized();
}

} // namespace game
