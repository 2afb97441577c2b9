#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
}
namespace ui {
class UILevelLoadingView;
}

namespace game {

class ILevelsSystem;
class LevelConfig;
class LevelsController;
class LevelsPreloaderByTemplates;
class PlayerSpawner;

/// Loads the current level behind the loading screen, and waits for everything that a run needs.
class GameLevelLoaderController final : public Object, public IInitializable, public IDisposable {
public:
    Event<> LevelLoadStarted;
    Event<const LevelConfig&> LevelLoaded;

    static bool IsGameReady();
    static void SetGameReady(bool isReady);
    /// How far the load of the current level has gone, from 0 to 1. The warm-up is most of it.
    static float LoadProgress();
    /// Ready, and the screen that covered the load has gone.
    static bool IsGameShown();
    /// Hands the graphics driver what was loaded since the last warm-up, a few new draw states a frame, so that no
    /// zombie, gun or effect is first drawn in the fight.
    static Routine WarmUpRoutine();

    GameLevelLoaderController(ILevelsSystem& levelsSystem, LevelsController& levelsController,
                              PlayerSpawner& playerSpawner, foundation::SceneRoutinesRunner& routinesRunner,
                              ui::UILevelLoadingView& levelLoadingView, LevelsPreloaderByTemplates& preloader);

    void Initialize() override;
    void Dispose() override;

    /// Ignored while a load runs.
    void LoadCurrentLevel(Callback<> callback = {});
    void PreloadCurrentLevel(Callback<> callback = {});
    void UnloadCurrentLevel(Callback<> callback = {});

private:
    void OnLevelLoaded(const LevelConfig& levelConfig);
    Routine LoadCurrentLevelRoutine(Callback<> callback);
    bool IsSegmentInitialized() const;

    ILevelsSystem& _levelsSystem;
    LevelsController& _levelsController;
    PlayerSpawner& _playerSpawner;
    foundation::SceneRoutinesRunner& _routinesRunner;
    ui::UILevelLoadingView& _levelLoadingView;
    LevelsPreloaderByTemplates& _levelsPreloaderByTemplates;
    Ref<const LevelConfig> _currentLevelConfig;
    RoutineHandle _loadRoutine;
};

} // namespace game
