/*
 * Turns hits into forces on a body and works out how much of an impact arrives at a distance. The
 * functions keep no state, so they can be called in any order.
 */
#include "game/props/props_push.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "player/damage/damage.h"

namespace game {

float PropsPush::DistanceTo(const Rigidbody& body, Vector3 point) {
    const Collider* collider = body.GetComponentInChildren<Collider>();
    return Math::Distance(point, collider ? collider->ClosestPoint(point) : body.Position());
}

float PropsPush::FallOff(float distance, float radius, float factor) {
    // With radius 2 and factor 2, a distance of 4 gives 1 / (4 / 2 * 2) = 0.25.
    return distance > radius ? 1 / (distance / radius * factor) : 1;
}

void PropsPush::PushAway(Rigidbody& body, const player::Damage& damage, float impact, float torque) {
    body.AddForceAtPosition(-damage.Normal * impact, damage.HitPoint, damage.ImpactForceMode);
    // The offset is not normalised, so the push grows with the distance between the hit and the
    // body's position.
    body.AddForceAtPosition((body.Position() - damage.HitPoint) * impact, damage.HitPoint, damage.ImpactForceMode);
    Topple(body, -damage.Normal, torque);
}

void PropsPush::Topple(Rigidbody& body, Vector3 push, float torque) {
    // The quarter turn makes the push into an axis: for an upright body a push along +Z becomes a
    // torque about +X, which tips the top towards +Z.
    body.AddTorque(Math::Euler(0, 90, 0) * Math::ProjectOnPlane(push, body.GetTransform().Up()) * torque);
}

void PropsPush::Stop(Rigidbody* body) {
    if (!body || body->IsKinematic()) return;
    body->SetVelocity(Math::Zero);
    body->SetAngularVelocity(Math::Zero);
}

} // namespace game
