/*
 * Answers ray, sphere and overlap queries from the collider index of the PhysicsWorld. Raycast()
 * and Linecast() are sphere casts of radius 0, and all casts end in SphereCastAll(). There the
 * index narrows the colliders down by the bounds of the whole sweep, PassesThrough() by the path
 * itself, and only then does the collider's own Cast() run.
 */
#include "engine/physics/physics.h"

#include "engine/core/global.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine::Physics {
namespace {

// An infinite distance is cut to this, because infinity times a zero direction component is not a
// number.
constexpr float MAX_DISTANCE = 10000;

bool IsWanted(const Collider& collider, EQueryTriggers triggers) {
    return triggers == EQueryTriggers::Collide || !collider.IsTrigger();
}

bool PassesThrough(const Sweep& sweep, Vector3 min, Vector3 max) {
    float enter = 0, leave = sweep.distance;
    for (int axis = 0; axis < 3; ++axis) {
        // Along an axis without movement the bounds of the whole sweep have already decided.
        if (sweep.ray.direction[axis] == 0) continue;
        // These are the distances at which the path crosses the two grown faces. From x = 0 along
        // +x with radius 0.5, bounds from 4 to 6 give 3.5 and 6.5. The path meets the bounds if it
        // enters on every axis before it leaves on any.
        const float low = (min[axis] - sweep.radius - sweep.ray.origin[axis]) / sweep.ray.direction[axis];
        const float high = (max[axis] + sweep.radius - sweep.ray.origin[axis]) / sweep.ray.direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave + 1e-4f;
}

} // namespace

std::optional<RaycastHit> Raycast(Ray ray, float distance, LayerMask mask, EQueryTriggers triggers) {
    return SphereCast(ray, 0, distance, mask, triggers);
}

std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask, EQueryTriggers triggers) {
    return Raycast({from, to - from}, Math::Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(Ray ray, float radius, float distance, LayerMask mask, EQueryTriggers triggers) {
    RaycastHit hit;
    if (SphereCastAll(ray, radius, {&hit, 1}, distance, mask, triggers) == 0) return std::nullopt;
    return hit;
}

int SphereCastAll(Ray ray, float radius, std::span<RaycastHit> hits, float distance, LayerMask mask,
                  EQueryTriggers triggers) {
    // Written as a negation so that a distance that is not a number is turned away along with
    // negative ones.
    if (hits.empty() || !(distance >= 0) || !Math::IsFinite(ray.origin + ray.direction + radius)) return 0;
    Sweep sweep{
        {ray.origin, Math::Normalized(ray.direction)}, std::max(radius, 0.0f), std::min(distance, MAX_DISTANCE)};
    const Vector3 end = sweep.ray.GetPoint(sweep.distance);
    const Bounds area{(ray.origin + end) * 0.5f, glm::abs(end - ray.origin) * 0.5f + sweep.radius + 1e-3f};

    std::size_t count = 0;
    Global<PhysicsWorld>().Colliders().ForEach(area, mask, [&](Collider& collider, Vector3 min, Vector3 max) {
        if (!PassesThrough(sweep, min, max) || !IsWanted(collider, triggers)) return;
        const auto hit = collider.Cast(sweep);
        if (!hit) return;
        // Hits stay sorted by distance, and when the span is full the farthest makes room. With 3
        // and 7 in a span of two, a hit at 5 replaces the 7.
        count = std::min(count + 1, hits.size());
        std::size_t place = count - 1;
        for (; place > 0 && hits[place - 1].distance > hit->distance; --place) hits[place] = hits[place - 1];
        hits[place] = {&collider, hit->point, hit->normal, hit->distance};
        // Once the span is full, anything beyond its last hit is of no use, so the sweep ends
        // there for the colliders still to come.
        if (count == hits.size()) sweep.distance = hits.back().distance;
    });
    return static_cast<int>(count);
}

int OverlapSphere(Vector3 center, float radius, std::span<Collider*> colliders, LayerMask mask,
                  EQueryTriggers triggers) {
    std::size_t count = 0;
    const Bounds area{center, Vector3{radius}};
    Global<PhysicsWorld>().Colliders().ForEach(area, mask, [&](Collider& collider, Vector3, Vector3) {
        // A full span drops further colliders in the order of the index, not by distance.
        if (count == colliders.size() || !IsWanted(collider, triggers)) return;
        if (Math::Distance(collider.ClosestPoint(center), center) <= radius) colliders[count++] = &collider;
    });
    return static_cast<int>(count);
}

LayerMask CollisionMask(int layer) { return Global<PhysicsWorld>().CollisionMask(layer); }

} // namespace engine::Physics
