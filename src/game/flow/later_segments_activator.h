#pragma once

#include "prelude.h"

namespace game {

class GameController;
class LevelSegment;
class LevelSegmentTransition;
class LevelsController;

/// Carries a run into each segment after the first, once the exit that leads to it has opened.
class LaterSegmentsActivator final : public Object, public IInitializable {
public:
    LaterSegmentsActivator(GameController& gameController, LevelsController& levelsController);

    void Initialize() override;

private:
    void OnLevelSegmentLoaded(LevelSegment& segment);
    void OnLevelSegmentUnloaded();
    Routine ActivateRoutine(Ref<LevelSegment> segment, Ref<LevelSegmentTransition> exit);

    GameController& _gameController;
    LevelsController& _levelsController;
    Ref<LevelSegment> _previousSegment;
    RoutineHandle _activateRoutine;
};

} // namespace game
