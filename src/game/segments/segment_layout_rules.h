#pragma once

#include "prelude.h"

namespace game {

class LevelSegment;
class LevelSegmentGraph;

/// One zombie that cannot reach the player blocks its level for good. So every spot on which a zombie appears or to
/// which it walks must lie inside the graph, on a floor and outside the walls.
void ValidateSegmentLayout(const LevelSegment& segment, const LevelSegmentGraph& graph);

} // namespace game
