#include "engine/physics/convex_shapes.h"

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr float TOUCH_DISTANCE = 1e-4f;
constexpr int MAX_ADVANCES = 32;

// A convex shape lies wholly behind the plane through its closest point, so the sphere can always advance to that
// plane. This is Newton's method on the distance, and arrives in a few rounds.
template <class Shape>
std::optional<SweepHit> Advance(const Sweep& sweep, const Shape& shape) {
    SweepHit hit{.normal = -sweep.ray.direction};
    for (int round = 0; round < MAX_ADVANCES; ++round) {
        const Vector3 center = sweep.ray.GetPoint(hit.distance);
        hit.point = shape.ClosestPoint(center);
        const float separation = Math::Distance(center, hit.point);
        const float gap = separation - sweep.radius;
        if (gap <= TOUCH_DISTANCE) return round == 0 && sweep.radius == 0 ? std::nullopt : std::optional(hit);

        hit.normal = (center - hit.point) / separation;
        const float approach = -Math::Dot(hit.normal, sweep.ray.direction);
        if (approach <= 0) return std::nullopt;
        hit.distance += gap / approach;
        if (hit.distance > sweep.distance) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Vector3 RoundedBox::ClosestPoint(Vector3 point) const {
    const Vector3 local = Math::Inverse(pose.rotation) * (point - pose.position);
    const Vector3 core = glm::clamp(local, -extents, extents);
    const float distance = Math::Distance(local, core);
    if (distance <= radius) return point;
    return pose.position + pose.rotation * (core + (local - core) * (radius / distance));
}

Bounds RoundedBox::WorldBounds() const {
    Vector3 reach{radius};
    for (int axis = 0; axis < 3; ++axis) {
        if (extents[axis] == 0) continue;
        Vector3 edge{0};
        edge[axis] = extents[axis];
        reach += glm::abs(pose.rotation * edge);
    }
    return {pose.position, reach};
}

std::optional<SweepHit> Cast(const Sweep& sweep, const RoundedBox& shape) { return Advance(sweep, shape); }

} // namespace engine
