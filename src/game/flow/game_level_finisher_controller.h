#pragma once

#include "game/record/game_level_data_controller.h"

namespace enemies {
class NpcsController;
}
namespace meta {
class EconomyController;
}
namespace player {
class ArmsActor;
}
namespace ui {
class SlowMotionPlayer;
class UIGameplayView;
} // namespace ui

namespace game {

class GameLevelAnalyticsController;
class PlayerSpawner;
class UnpaidLevelReward;

/// Ends a run as won, lost or left. The first outcome counts; later ones are ignored.
class GameLevelFinisherController final : public Object, public IInitializable, public IDisposable {
public:
    using StateId = GameLevelDataController::StateId;

    /// After a win the level number is still that of the level just played.
    Event<StateId> Finished;

    GameLevelFinisherController(GameController& gameController, GameLevelDataController& levelData,
                                GameLevelAnalyticsController& analytics, ILevelsSystem& levelsSystem,
                                LevelsController& levelsController, PlayerSpawner& playerSpawner,
                                ui::UIGameplayView& gameplayView, enemies::NpcsController& npcsController,
                                ui::SlowMotionPlayer* slowMotionPlayer, meta::EconomyController& economyController,
                                UnpaidLevelReward& unpaidLevelReward);

    void Initialize() override;
    void Dispose() override;

    void StopWithWin();
    void StopWithLose();
    /// Does not ask whether a run is active.
    void StopWithState(StateId state);

private:
    void OnActorSpawned(player::ArmsActor& actor);
    void OnActorDied() { StopWithLose(); }
    void OnAllNpcDied() { StopWithLose(); }
    void OnRestartClicked();
    void OnLevelCompleted();
    void OnSlowMotionPlayingStateChanged(bool isPlaying);
    void StopWaitingForSlowMotion();

    GameController& _gameController;
    GameLevelDataController& _gameLevelDataController;
    GameLevelAnalyticsController& _gameLevelAnalyticsController;
    ILevelsSystem& _levelsSystem;
    LevelsController& _levelsController;
    PlayerSpawner& _playerSpawner;
    ui::UIGameplayView& _gameplayView;
    enemies::NpcsController& _npcsController;
    Ref<ui::SlowMotionPlayer> _slowMotionPlayer;
    meta::EconomyController& _economyController;
    UnpaidLevelReward& _unpaidLevelReward;
    Ref<player::ArmsActor> _armsActor;
};

} // namespace game
