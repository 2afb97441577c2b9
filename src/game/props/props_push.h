#pragma once

#include "prelude.h"

namespace engine {
class Rigidbody;
}
namespace player {
struct Damage;
}

namespace game {

/// The pushes that props and their pieces share.
namespace PropsPush {

/// To the body's first collider, or to its position when it has none.
float DistanceTo(const Rigidbody& body, Vector3 point);
/// The share of an impact that arrives at a distance: all of it within the radius.
float FallOff(float distance, float radius, float factor);
/// Into the surface and away from the hit, with a turn.
void PushAway(Rigidbody& body, const player::Damage& damage, float impact, float torque);
/// Topples the body in the direction of the push.
void Topple(Rigidbody& body, Vector3 push, float torque);
/// A missing or kinematic body is left alone.
void Stop(Rigidbody* body);

} // namespace PropsPush

} // namespace game
