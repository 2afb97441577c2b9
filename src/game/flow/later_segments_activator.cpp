/*
 * Activates a loaded segment that follows another, after the earlier one's exit has ended. A load
 * replaces the remembered segment and, if there was one, starts a waiting routine; an unload stops
 * the routine and forgets the segment.
 */
#include "game/flow/later_segments_activator.h"

#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_transition.h"

namespace game {

LaterSegmentsActivator::LaterSegmentsActivator(GameController& gameController, LevelsController& levelsController)
    : _gameController(gameController), _levelsController(levelsController) {}

void LaterSegmentsActivator::Initialize() {
    _levelsController.LevelSegmentLoaded.Add(this, &LaterSegmentsActivator::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &LaterSegmentsActivator::OnLevelSegmentUnloaded);
}

void LaterSegmentsActivator::OnLevelSegmentLoaded(LevelSegment& segment) {
    const LevelSegment* previous = std::exchange(_previousSegment, segment);
    // The first segment has no predecessor and is left to the run's start.
    if (previous) _activateRoutine = Routines::Start(ActivateRoutine(segment, previous->Transition()));
}

void LaterSegmentsActivator::OnLevelSegmentUnloaded() {
    _activateRoutine.Stop();
    _previousSegment = nullptr;
}

Routine LaterSegmentsActivator::ActivateRoutine(Ref<LevelSegment> segment, Ref<LevelSegmentTransition> exit) {
    // Without an exit there is nothing to wait for.
    co_await WaitUntil([exit] { return !exit || exit->IsEnded(); });
    // The run may have ended during the wait.
    if (_gameController.IsGameActive()) segment->Activate();
}

} // namespace game
