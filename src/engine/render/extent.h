/*
 * Grows a box round points added one by one.
 */
#pragma once

#include "engine/core/math.h"

#include <glm/common.hpp>

namespace engine {

/// A box that grows round points.
struct Extent {
    // Starts inside out, so the first point sets both corners and an untouched box counts as
    // empty.
    Vector3 min{Math::Infinity};
    Vector3 max{-Math::Infinity};

    void Add(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Bounds ToBounds() const { return IsEmpty() ? Bounds{} : Bounds::FromMinMax(min, max); }
};

} // namespace engine
