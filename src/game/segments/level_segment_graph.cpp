/*
 * Tests whether a point lies in a rectangle that turns with its object.
 */
#include "game/segments/level_segment_graph.h"

namespace game {

ENGINE_REGISTER(LevelSegmentGraph)

void LevelSegmentGraph::Validate() const {
    Require(_dimensions.x > 0 && _dimensions.y > 0, "_dimensions must be above 0");
}

bool LevelSegmentGraph::Covers(Vector3 point) const {
    // The offset is turned into the object's own axes. Height is ignored and the edge counts, so a
    // width of 10 covers local x from -5 to 5.
    const Vector3 local = GetTransform().InverseTransformDirection(point - Position());
    return std::abs(local.x) <= _dimensions.x / 2 && std::abs(local.z) <= _dimensions.y / 2;
}

} // namespace game
