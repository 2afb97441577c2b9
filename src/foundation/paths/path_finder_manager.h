#pragma once

#include "prelude.h"

namespace engine {
class Pathfinder;
}
namespace game {
class LevelSegment;
class LevelSegmentGraph;
class LevelsController;
} // namespace game

namespace foundation {

class SceneRoutinesRunner;

/// Moves the walking grid onto the level segment that is being built, and scans it over some frames.
class PathFinderManager final : public Object, public IInitializable, public IDisposable {
public:
    Event<> ScanCompleted;

    PathFinderManager(Pathfinder& pathfinder, game::LevelsController& levelsController,
                      SceneRoutinesRunner& sceneRoutinesRunner);

    void Initialize() override;
    void Dispose() override;

    /// A scan has completed and has not been dropped since.
    bool IsScanned() const { return _isScanned; }
    void Scan(game::LevelSegment& levelSegment, const game::LevelSegmentGraph& pathGraph);
    /// Drops a completed scan; with `force`, restores the graph in any case.
    void BreakScan(bool force = false);

private:
    Routine ScanRoutine();
    void MarkAsScanned();
    void DeserializePathGraphs();
    void SetGraphConfig(const game::LevelSegmentGraph& pathGraph);
    void OnLevelSegmentLoaded(game::LevelSegment& levelSegment);
    void OnLevelSegmentUnloaded(game::LevelSegment& levelSegment);
    void ForgetSegment();

    Ref<Pathfinder> _pathfinder;
    game::LevelsController& _levelsController;
    SceneRoutinesRunner& _sceneRoutinesRunner;
    Ref<game::LevelSegment> _currentLevelSegment;
    RoutineHandle _scan;
    bool _isScanned = false;
};

} // namespace foundation
