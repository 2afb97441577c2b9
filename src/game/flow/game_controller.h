#pragma once

#include "prelude.h"

namespace engine {
class FlowController;
}
namespace foundation {
class SceneRoutinesRunner;
}

namespace game {

class GameLevelAnalyticsController;
class GameLevelLoaderController;
class GamePrefsController;

/// The hub of the game scene: it boots the first level and knows whether a run is under way.
class GameController final : public Object, public IInitializable {
public:
    Event<bool> GameActiveChanged;

    /// The level, its first segment and the armed player exist.
    static bool IsGameReady();
    /// Of the current level, from 0 to 1.
    static float LoadProgress();
    /// Ready, and the game's own loading screen has gone.
    static bool IsGameShown();

    GameController(GameLevelLoaderController& levelLoader, GamePrefsController& prefs,
                   GameLevelAnalyticsController& analytics, foundation::SceneRoutinesRunner& routinesRunner,
                   FlowController& flowController);

    void Initialize() override;

    bool IsGameActive() const { return _isGameActive; }
    void SetGameState(bool isActive, bool force = false);

    // All three load whichever level is current: a win has already raised the number.
    void NextLevel() { LoadCurrentLevel(); }
    void RestartLevel() { LoadCurrentLevel(); }
    void LoadCurrentLevel(Callback<> callback = {});

private:
    Routine InitializeRoutine();
    Routine ReleaseMenuPicturesRoutine();
    void ReportInterruptedRun();

    GameLevelLoaderController& _gameLevelLoaderController;
    GamePrefsController& _gamePrefsController;
    GameLevelAnalyticsController& _gameLevelAnalyticsController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    FlowController& _flowController;
    bool _isGameActive = false;
};

} // namespace game
