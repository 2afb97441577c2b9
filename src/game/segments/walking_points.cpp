/*
 * Collects walking points by recursion through the active children, in child order.
 */
#include "game/segments/walking_points.h"

namespace game {

std::vector<Ref<Transform>> WalkingPointsUnder(const Transform& parent) {
    std::vector<Ref<Transform>> points;
    for (Transform* child : parent.Children()) {
        // Skips the whole branch, so an active child under a switched-off one is not collected.
        if (!child->GetObject().IsActiveSelf()) continue;
        points.emplace_back(child);
        std::ranges::copy(WalkingPointsUnder(*child), std::back_inserter(points));
    }
    return points;
}

} // namespace game
