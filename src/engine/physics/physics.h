#pragma once

#include "engine/core/math.h"
#include "engine/scene/layers.h"

#include <optional>
#include <span>

namespace engine {

class Collider;

enum class EQueryTriggers { Collide, Ignore };

/// What a cast struck. The collider lives at least until the end of the frame; keep it longer in a Ref.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0};
    Vector3 normal{0};
    float distance = 0;
};

/// Queries see every enabled collider where its transform is now, and never allocate.
namespace Physics {

/// A ray ignores a collider that it starts in. Its direction need not have length one, but zero hits nothing.
std::optional<RaycastHit> Raycast(Ray ray, float distance = Math::Infinity, LayerMask mask = LayerMask::Everything(),
                                  EQueryTriggers triggers = EQueryTriggers::Collide);
std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, LayerMask mask = LayerMask::Everything(),
                                   EQueryTriggers triggers = EQueryTriggers::Collide);
/// A collider that the sphere overlaps at the start is hit at distance 0, even by a cast of no length.
std::optional<RaycastHit> SphereCast(Ray ray, float radius, float distance = Math::Infinity,
                                     LayerMask mask = LayerMask::Everything(),
                                     EQueryTriggers triggers = EQueryTriggers::Collide);

/// Writes one hit per collider, nearest first, and returns how many. A full buffer keeps the nearest.
int SphereCastAll(Ray ray, float radius, std::span<RaycastHit> hits, float distance = Math::Infinity,
                  LayerMask mask = LayerMask::Everything(), EQueryTriggers triggers = EQueryTriggers::Collide);

/// Returns how many colliders it wrote.
int OverlapSphere(Vector3 center, float radius, std::span<Collider*> colliders,
                  LayerMask mask = LayerMask::Everything(), EQueryTriggers triggers = EQueryTriggers::Collide);

/// The layers that `layer` collides with.
LayerMask CollisionMask(int layer);

} // namespace Physics
} // namespace engine
