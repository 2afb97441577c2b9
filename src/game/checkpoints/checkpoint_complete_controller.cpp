/*
 * Turns the counter's zero into one ReadyToBeCompleted, raised from a routine rather than from the
 * counter's own event. Initialize subscribes to the counter, and each zero reported while it is
 * active starts the wait. Dispose unsubscribes before it stops the routine, so no new wait can
 * begin behind it.
 */
#include "game/checkpoints/checkpoint_complete_controller.h"

#include "foundation/routines/routines_runner.h"
#include "game/checkpoints/zombie_counter.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace game {

CheckpointCompleteController::CheckpointCompleteController(ZombieCounter& zombieCounter,
                                                           foundation::LevelRoutinesRunner& routinesRunner,
                                                           ui::SlowMotionPlayer* slowMotionPlayer, const Config& config)
    : _zombieCounter(zombieCounter),
      _routinesRunner(routinesRunner),
      _slowMotionPlayer(slowMotionPlayer),
      _config(config) {}

void CheckpointCompleteController::Initialize() {
    _zombieCounter.LeftCountChanged.Add(this, &CheckpointCompleteController::OnZombiesLeftCountChanged);
}

void CheckpointCompleteController::Dispose() {
    _zombieCounter.LeftCountChanged.Remove(this, &CheckpointCompleteController::OnZombiesLeftCountChanged);
    StopCompleteRoutine();
}

void CheckpointCompleteController::OnZombiesLeftCountChanged(int amount) {
    if (amount == 0 && _zombieCounter.IsActive()) StartCompleteRoutine();
}

void CheckpointCompleteController::StartCompleteRoutine() {
    // A second zero during the wait replaces the first routine, so the delay begins again and the
    // event is not raised twice.
    StopCompleteRoutine();
    _completeRoutine = _routinesRunner.StartRoutine(WaitCompleteRoutine());
}

Routine CheckpointCompleteController::WaitCompleteRoutine() {
    co_await Seconds(_config.WinCompleteDelay());
    // Checked after the delay, so slow motion that began during it is waited out too. Without a
    // player the condition is false at once.
    co_await WaitWhile([this] { return _slowMotionPlayer && _slowMotionPlayer->IsPlaying(); });
    ReadyToBeCompleted();
}

} // namespace game
