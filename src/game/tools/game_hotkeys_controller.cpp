/*
 * Polls three keys on each tick: W and L go straight to the finisher, while C goes to the current
 * level segment.
 */
#include "game/tools/game_hotkeys_controller.h"

#include "engine/input/input.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_level_finisher_controller.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace game {

void GameHotkeysController::Tick() {
    if (Input::WasKeyPressed(EKeyCode::W)) _gameLevelFinisherController.StopWithWin();
    if (Input::WasKeyPressed(EKeyCode::L)) _gameLevelFinisherController.StopWithLose();
    if (Input::WasKeyPressed(EKeyCode::C)) ForceCompleteCheckpoint();
}

void GameHotkeysController::ForceCompleteCheckpoint() {
    // Looked up on each press, so the key acts on the segment of that moment; without one, or with
    // no active game, it does nothing.
    LevelSegment* segment = _levelsController.CurrentLevelSegment();
    if (segment && _gameController.IsGameActive()) segment->ForceCompleteCheckpoint();
}

} // namespace game
