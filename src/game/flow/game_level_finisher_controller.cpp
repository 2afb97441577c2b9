/*
 * Ends a run as won, lost or left, whichever comes first. The endings meet in StopWithState, which
 * stops the segment, saves the record, books the reward, reports the result and only then switches
 * the game off and raises Finished. Its callers first check IsGameActive, so an ending that
 * arrives after another is ignored. A completed level may wait for slow motion before it counts as
 * won, and any other ending in the meantime cancels that wait.
 */
#include "game/flow/game_level_finisher_controller.h"

#include "enemies/civilians/npcs_controller.h"
#include "game/checkpoints/checkpoint.h"
#include "game/flow/game_controller.h"
#include "game/flow/player_spawner.h"
#include "game/health/health.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/record/game_level_analytics_controller.h"
#include "game/record/unpaid_level_reward.h"
#include "game/segments/level_segment.h"
#include "meta/economy/economy_controller.h"
#include "player/actor/arms_actor.h"
#include "ui/hud/ui_gameplay_view.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace game {

GameLevelFinisherController::GameLevelFinisherController(
    GameController& gameController, GameLevelDataController& levelData, GameLevelAnalyticsController& analytics,
    ILevelsSystem& levelsSystem, LevelsController& levelsController, PlayerSpawner& playerSpawner,
    ui::UIGameplayView& gameplayView, enemies::NpcsController& npcsController, ui::SlowMotionPlayer* slowMotionPlayer,
    meta::EconomyController& economyController, UnpaidLevelReward& unpaidLevelReward)
    : _gameController(gameController),
      _gameLevelDataController(levelData),
      _gameLevelAnalyticsController(analytics),
      _levelsSystem(levelsSystem),
      _levelsController(levelsController),
      _playerSpawner(playerSpawner),
      _gameplayView(gameplayView),
      _npcsController(npcsController),
      _slowMotionPlayer(slowMotionPlayer),
      _economyController(economyController),
      _unpaidLevelReward(unpaidLevelReward) {}

void GameLevelFinisherController::Initialize() {
    _gameplayView.RestartClicked.Add(this, &GameLevelFinisherController::OnRestartClicked);
    _playerSpawner.ActorSpawned.Add(this, &GameLevelFinisherController::OnActorSpawned);
    // The actor may have spawned before this subscription, and its event would then never reach
    // this controller.
    if (player::ArmsActor* actor = _playerSpawner.Actor()) OnActorSpawned(*actor);
    _levelsController.LevelCompleted.Add(this, &GameLevelFinisherController::OnLevelCompleted);
    _npcsController.AllNpcDied.Add(this, &GameLevelFinisherController::OnAllNpcDied);
}

void GameLevelFinisherController::Dispose() {
    _gameplayView.RestartClicked.Remove(this, &GameLevelFinisherController::OnRestartClicked);
    _playerSpawner.ActorSpawned.Remove(this, &GameLevelFinisherController::OnActorSpawned);
    _levelsController.LevelCompleted.Remove(this, &GameLevelFinisherController::OnLevelCompleted);
    _npcsController.AllNpcDied.Remove(this, &GameLevelFinisherController::OnAllNpcDied);
    StopWaitingForSlowMotion();
}

void GameLevelFinisherController::StopWithWin() {
    if (!_gameController.IsGameActive()) return;
    // Whatever goes wrong in a listener, the level stays won.
    Guarded([this] { StopWithState(StateId::Win); });
    // Comes after StopWithState, so listeners to Finished run before the number rises. A loss or a
    // restart leaves the number as it is.
    _levelsSystem.IncrementLevelNumber();
}

void GameLevelFinisherController::StopWithLose() {
    if (_gameController.IsGameActive()) StopWithState(StateId::Lose);
}

void GameLevelFinisherController::StopWithState(StateId state) {
    // A win still waiting for its slow motion belongs to this run: left waiting, it would end the next run as won.
    StopWaitingForSlowMotion();
    // There may be no current segment, and the run still has to end.
    if (LevelSegment* segment = _levelsController.CurrentLevelSegment()) segment->SetActive(false);
    _gameLevelDataController.SaveCurrentLevelData(state);
    // Only a win earns: a reward of 50 is owed as 50 and reported as 50, while a loss or a leave
    // reports 0 and owes nothing.
    const int reward =
        state == StateId::Win ? _economyController.GetLevelReward(_levelsController.CurrentLevelNumber()) : 0;
    // Owed from the frame that raises the level number, which the win screen pays later.
    if (reward > 0) _unpaidLevelReward.Add(reward);
    // A report that fails must not keep the run going.
    Guarded([&] { _gameLevelAnalyticsController.SendLevelFinish(static_cast<float>(reward)); });
    // Precedes Finished, so its listeners already see the run as over and a nested StopWithWin or
    // StopWithLose returns at once.
    _gameController.SetGameState(false);
    Finished(state);
}

void GameLevelFinisherController::OnActorSpawned(player::ArmsActor& actor) {
    // Drops the previous actor first, so only the latest one's death counts, and the same actor
    // announced twice is not subscribed twice.
    if (_armsActor) _armsActor->GetHealth().Died.Remove(this, &GameLevelFinisherController::OnActorDied);
    _armsActor = actor;
    actor.GetHealth().Died.Add(this, &GameLevelFinisherController::OnActorDied);
}

void GameLevelFinisherController::OnRestartClicked() {
    if (!_gameController.IsGameActive()) return;
    StopWithState(StateId::Leave);
    // Must follow StopWithState, which closes the old run's record and report before the level is
    // loaded again.
    _gameController.RestartLevel();
}

void GameLevelFinisherController::OnLevelCompleted() {
    // With no player, or none playing, the win is immediate. Otherwise it is put off until the
    // playing state changes to false.
    if (!_slowMotionPlayer || !_slowMotionPlayer->IsPlaying()) return StopWithWin();
    _slowMotionPlayer->PlayingStateChanged.Add(this, &GameLevelFinisherController::OnSlowMotionPlayingStateChanged);
}

void GameLevelFinisherController::OnSlowMotionPlayingStateChanged(bool isPlaying) {
    if (isPlaying) return;
    // StopWithState does this as well, but StopWithWin returns before reaching it when the run is
    // already over.
    StopWaitingForSlowMotion();
    StopWithWin();
}

void GameLevelFinisherController::StopWaitingForSlowMotion() {
    // Also called when nothing is waiting, as on an ordinary loss.
    if (_slowMotionPlayer) _slowMotionPlayer->PlayingStateChanged.RemoveAll(this);
}

} // namespace game
