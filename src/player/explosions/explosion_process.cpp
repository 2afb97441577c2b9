/*
 * Collects the colliders within a blast's radius and offers a Damage for each damageable found to
 * the DamageApplier. Explode walks the colliders and Hit works out one hit; both share the list of
 * damageables already hit.
 */
#include "player/explosions/explosion_process.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/damage/damage_applier.h"
#include "player/explosions/base_explosion_config.h"

namespace player {

ExplosionProcess::ExplosionProcess(DamageApplier& damageApplier, const BaseExplosionConfig& config, int damagerId,
                                   float damageTime, Vector3 position)
    : _damageApplier(damageApplier),
      _config(config),
      _damagerId(damagerId),
      _damageTime(damageTime),
      _position(position) {}

void ExplosionProcess::Explode() {
    // Local, because a hit can set off the next explosion while this list is being walked.
    std::array<Collider*, POOL_SIZE> colliders;
    const int count = Physics::OverlapSphere(_position, _config.ImpactRadius(), colliders, _config.ImpactLayerMask());
    // Just the first count entries were filled; the rest of the array is uninitialised.
    for (const Collider* collider : std::span(colliders).first(count)) {
        if (IDamageable* damageable = collider->GetComponent<IDamageable>()) Hit(*damageable, *collider);
    }
}

void ExplosionProcess::Hit(IDamageable& damageable, const Collider& collider) {
    // An object with several colliders turns up once for each, and the first one reached decides
    // the hit.
    if (std::ranges::find(_alreadyDamaged, &damageable) != _alreadyDamaged.end()) return;
    _alreadyDamaged.push_back(&damageable);

    const int layer = collider.GetObject().GetLayer();
    const Vector3 hitPoint = collider.GetTransform().Position();
    const Vector3 outwards = Math::Normalized(hitPoint - _position);
    // At the very centre there is no outward direction, so the collider's down stands in.
    const Vector3 normal = outwards == Math::Zero ? -collider.GetTransform().Up() : -outwards;
    float amount = _config.GetImpactDamage(layer);
    // Falls in a straight line to nothing at the radius: 100 damage at distance 1 of 4 gives 75.
    // The clamp matters because a collider can reach into the sphere while its position lies
    // outside.
    if (_config.IsScaleDamageByDistance())
        amount *= 1 - Math::Clamp01(Math::Distance(hitPoint, _position) / _config.ImpactRadius());
    // The direction's length carries the force radius to ExplosionApplyDamageProcess.
    _damageApplier.TryHit(
        damageable, Damage(_damagerId, _damageTime, _position, outwards * _config.ImpactForceRadius(), hitPoint, normal,
                           amount, _config.GetImpactForce(layer), _config.ImpactForceMode(), EDamageType::Explosion));
}

} // namespace player
