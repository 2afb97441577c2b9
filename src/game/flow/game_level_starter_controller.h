/*
 * Links the menu, win and lose screens to the GameController by two routes. A start click leads to
 * StartGame and its routine, which ends with an active run. The continue signals lead through
 * TryContinueGame or TryRestartLevel to ShowInterstitial, which passes ContinueGame or
 * RestartLevel on as the callback. Apart from the routine handle, the fields are references to
 * objects owned elsewhere.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
class VibrationsController;
} // namespace foundation
namespace player {
class GunsRentController;
}
namespace services {
class Advertisement;
}
namespace ui {
class UIGameMenu;
class UILevelLoseView;
class UILevelWinView;
} // namespace ui

namespace game {

class GameController;
class GameLevelAnalyticsController;
class GameLevelDataController;
class GameUISignalsListener;
class ILevelsSystem;
class LevelsController;
class PlayerSpawner;

/// Starts a run from the menu, and leads from the win and lose screens past an interstitial back into loading.
class GameLevelStarterController final : public Object, public IInitializable, public IDisposable {
public:
    GameLevelStarterController(GameController& gameController, GameLevelDataController& levelData,
                               GameLevelAnalyticsController& analytics, GameUISignalsListener& signalsListener,
                               LevelsController& levelsController, ui::UIGameMenu& gameMenu,
                               ui::UILevelLoseView& loseView, ui::UILevelWinView& winView,
                               foundation::VibrationsController& vibrations,
                               foundation::SceneRoutinesRunner& routinesRunner, services::Advertisement& advertisement,
                               ILevelsSystem& levelsSystem, player::GunsRentController& gunsRent,
                               PlayerSpawner& playerSpawner);

    void Initialize() override;
    void Dispose() override;

private:
    void OnStartClicked() { StartGame(); }
    void OnWinViewContinueClicked();
    void OnWinViewShopClosed();
    void OnLoseViewContinueClicked();

    void StartGame();
    // Suspends several times between the click and the active run; StartGame is its only caller
    // and guards against a second copy.
    Routine StartGameRoutine();
    void TryContinueGame(const std::string& placement);
    void TryRestartLevel(const std::string& placement);
    // Does nothing while the game is not ready; the callback is then not passed on.
    void ShowInterstitial(const std::string& placement, void (GameLevelStarterController::*callback)());
    void ContinueGame();
    void RestartLevel();

    // These references are kept for the object's whole life, so what they name must outlive it;
    // the routine also reads them after its waits.
    GameController& _gameController;
    GameLevelDataController& _gameLevelDataController;
    GameLevelAnalyticsController& _gameLevelAnalyticsController;
    GameUISignalsListener& _gameUiSignalsListener;
    LevelsController& _levelsController;
    ui::UIGameMenu& _gameMenu;
    ui::UILevelLoseView& _levelLoseView;
    ui::UILevelWinView& _levelWinView;
    foundation::VibrationsController& _vibrationsController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    services::Advertisement& _advertisement;
    ILevelsSystem& _levelsSystem;
    player::GunsRentController& _gunsRentController;
    PlayerSpawner& _playerSpawner;
    // Set by StartGame and tested there, so that a start under way is not begun again.
    RoutineHandle _startGameRoutine;
};

} // namespace game
