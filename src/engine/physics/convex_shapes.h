#pragma once

#include "engine/core/math.h"

#include <optional>

namespace engine {

/// A box grown by a radius. Without extents it is a sphere, and with one extent a capsule.
struct RoundedBox {
    Pose pose;
    Vector3 extents{0};
    float radius = 0;

    /// The point itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Bounds WorldBounds() const;
};

/// A sphere moving along a ray; a radius of 0 is the ray alone.
struct Sweep {
    Ray ray;
    float radius = 0;
    float distance = 0;
};

struct SweepHit {
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

/// A sphere that overlaps the shape at the start hits at distance 0; a ray that starts inside misses.
std::optional<SweepHit> Cast(const Sweep& sweep, const RoundedBox& shape);

} // namespace engine
