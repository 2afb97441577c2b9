/*
 * Ties one pending completion to the zombie counter whose zero starts it. The config is kept as a
 * copy, while the counter and the routine runner are held by reference and must outlive the
 * controller. At most one routine waits at a time, through a single handle.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class LevelRoutinesRunner;
}
namespace ui {
class SlowMotionPlayer;
}

namespace game {

class ZombieCounter;

/// Declares a checkpoint done a moment after its last zombie, and not before the bullet camera has ended.
class CheckpointCompleteController final : public Object, public IInitializable, public IDisposable {
public:
    struct Config {
        float WinCompleteDelay() const { return _winCompleteDelay; }

        // In seconds, counted from the moment the zombie count reaches zero.
        float _winCompleteDelay = 0;

        ENGINE_RECORD(Config, (_winCompleteDelay))
    };

    Event<> ReadyToBeCompleted;

    CheckpointCompleteController(ZombieCounter& zombieCounter, foundation::LevelRoutinesRunner& routinesRunner,
                                 ui::SlowMotionPlayer* slowMotionPlayer, const Config& config);

    void Initialize() override;
    void Dispose() override;

private:
    void OnZombiesLeftCountChanged(int amount);
    void StartCompleteRoutine();
    void StopCompleteRoutine() { _completeRoutine.Stop(); }
    Routine WaitCompleteRoutine();

    ZombieCounter& _zombieCounter;
    foundation::LevelRoutinesRunner& _routinesRunner;
    // May be empty, and then the delay alone decides.
    Ref<ui::SlowMotionPlayer> _slowMotionPlayer;
    Config _config;
    RoutineHandle _completeRoutine;
};

} // namespace game
