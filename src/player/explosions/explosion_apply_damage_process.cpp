/*
 * Pushes a body with the engine's explosion force, taking the blast's radius from the length of
 * damage.Direction.
 */
#include "player/explosions/explosion_apply_damage_process.h"

#include "engine/physics/rigidbody.h"

namespace player {

void ExplosionApplyDamageProcess::Process(Rigidbody& body, const Damage& damage) {
    body.AddExplosionForce(damage.ImpactForce, damage.Origin, Math::Length(damage.Direction), 0,
                           damage.ImpactForceMode);
}

} // namespace player
