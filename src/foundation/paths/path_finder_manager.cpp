/*
 * Fits the pathfinder's grid to one level segment and scans it step by step over several frames.
 * Scan drops the earlier result, places the grid and starts ScanRoutine, which ends by setting
 * _isScanned and raising ScanCompleted. Segment events from the levels controller lead to
 * ForgetSegment once the current segment no longer counts.
 */
#include "foundation/paths/path_finder_manager.h"

#include "engine/paths/pathfinder.h"
#include "foundation/routines/routines_runner.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"
#include "game/segments/level_segment_graph.h"

namespace foundation {

PathFinderManager::PathFinderManager(Pathfinder& pathfinder, game::LevelsController& levelsController,
                                     SceneRoutinesRunner& sceneRoutinesRunner)
    : _pathfinder(pathfinder), _levelsController(levelsController), _sceneRoutinesRunner(sceneRoutinesRunner) {}

void PathFinderManager::Initialize() {
    // Nothing is scanned yet, so only a forced call gets past the guard and restores the graph.
    BreakScan(true);
    _levelsController.LevelSegmentLoaded.Add(this, &PathFinderManager::OnLevelSegmentLoaded);
    _levelsController.LevelSegmentUnloaded.Add(this, &PathFinderManager::OnLevelSegmentUnloaded);
}

void PathFinderManager::Dispose() {
    _levelsController.LevelSegmentLoaded.RemoveAll(this);
    _levelsController.LevelSegmentUnloaded.RemoveAll(this);
}

void PathFinderManager::Scan(game::LevelSegment& levelSegment, const game::LevelSegmentGraph& pathGraph) {
    _currentLevelSegment = levelSegment;
    // A scan that is still running is of an area that no longer counts, and must not be reported as this one.
    BreakScan(true);
    // Must follow BreakScan, whose restore would undo this placement.
    SetGraphConfig(pathGraph);
    _scan = _sceneRoutinesRunner.StartRoutine(ScanRoutine());
}

void PathFinderManager::BreakScan(bool force) {
    // Without `force` a scan in progress carries on, since _isScanned is still false then.
    if (!_isScanned && !force) return;
    _scan.Stop();
    _isScanned = false;
    DeserializePathGraphs();
}

void PathFinderManager::SetGraphConfig(const game::LevelSegmentGraph& pathGraph) {
    GridGraph& graph = _pathfinder->Graph();
    const Vector2 nodes = pathGraph.Size() / graph.NodeSize();
    graph.SetRotation(Math::EulerAngles(pathGraph.Rotation()));
    graph.SetCenter(pathGraph.Position());
    // Whole nodes only: a side of 10.3 with a node size of 0.5 gives 20.6, so 20 nodes.
    graph.SetDimensions(Math::TruncateToInt(nodes.x), Math::TruncateToInt(nodes.y), graph.NodeSize());
}

Routine PathFinderManager::ScanRoutine() {
    _pathfinder->BeginScan();
    do {
        // Waits before each step, so ScanCompleted is not raised inside the call to Scan.
        co_await NextFrame();
    } while (_pathfinder->AdvanceScan());
    MarkAsScanned();
}
void PathFinderManager::MarkAsScanned() {
    // Set before the event, so that handlers already find IsScanned() true.
    _isScanned = true;
    ScanCompleted();
}
// Undoes the placement and drops the scanned nodes.
void PathFinderManager::DeserializePathGraphs() { _pathfinder->RestoreGraph(); }

void PathFinderManager::OnLevelSegmentLoaded(game::LevelSegment& levelSegment) {
    // The segment being scanned may report its own loading without losing its scan; a different
    // one cancels it.
    if (_currentLevelSegment != &levelSegment) ForgetSegment();
}

void PathFinderManager::OnLevelSegmentUnloaded(game::LevelSegment& levelSegment) {
    if (_currentLevelSegment == &levelSegment) ForgetSegment();
}

void PathFinderManager::ForgetSegment() {
    // Forced, or a scan still under way would report an area that is gone.
    BreakScan(true);
    _currentLevelSegment = nullptr;
}

} // namespace foundation
