/*
 * Starts a scan when the container initialises it; StartScan lets other code ask for another.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class LevelRoutinesRunner;
class PathFinderManager;
} // namespace foundation

namespace game {

class LevelSegment;
class LevelSegmentGraph;

/// Moves the path-finding grid onto a segment that has just been built.
class LevelSegmentPathGraphScanner final : public Object, public IInitializable {
public:
    LevelSegmentPathGraphScanner(LevelSegment& levelSegment, LevelSegmentGraph& levelSegmentGraph,
                                 foundation::PathFinderManager& pathFinderManager,
                                 foundation::LevelRoutinesRunner& routinesRunner);

    void Initialize() override { StartScan(); }

    void StartScan();

private:
    Routine ScanRoutine();

    // These are plain references that the routine reads again after its wait, so what they refer
    // to must outlive a scan under way.
    LevelSegment& _levelSegment;
    LevelSegmentGraph& _levelSegmentGraph;
    foundation::PathFinderManager& _pathFinderManager;
    foundation::LevelRoutinesRunner& _routinesRunner;
};

} // namespace game
