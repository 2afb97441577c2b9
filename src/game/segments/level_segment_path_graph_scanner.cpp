/*
 * Breaks off a running scan, waits a frame and then scans the segment's graph. The work is a
 * routine on the injected runner, which carries it over the frame in between.
 */
#include "game/segments/level_segment_path_graph_scanner.h"

#include "foundation/paths/path_finder_manager.h"
#include "foundation/routines/routines_runner.h"

namespace game {

LevelSegmentPathGraphScanner::LevelSegmentPathGraphScanner(LevelSegment& levelSegment,
                                                           LevelSegmentGraph& levelSegmentGraph,
                                                           foundation::PathFinderManager& pathFinderManager,
                                                           foundation::LevelRoutinesRunner& routinesRunner)
    : _levelSegment(levelSegment),
      _levelSegmentGraph(levelSegmentGraph),
      _pathFinderManager(pathFinderManager),
      _routinesRunner(routinesRunner) {}

void LevelSegmentPathGraphScanner::StartScan() { _routinesRunner.StartRoutine(ScanRoutine()); }

// Uses members after the wait, so the scanner must still exist one frame later.
Routine LevelSegmentPathGraphScanner::ScanRoutine() {
    _pathFinderManager.BreakScan();
    co_await NextFrame();
    _pathFinderManager.Scan(_levelSegment, _levelSegmentGraph);
}

} // namespace game
