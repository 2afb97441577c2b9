#pragma once

#include <vector>

#include "player/damage/damageable.h"
#include "player/weapons/launchers/bullets_raycasts_processor.h"

namespace player {

class DamageApplier;

/// Plans the hits of a pellet or a projectile along a stretch of its way, weakening it with all that it passes through.
class BulletPath {
public:
    BulletPath(DamageApplier& damageApplier, int damagerId, EDamageType type)
        : _damageApplier(damageApplier), _damagerId(damagerId), _type(type) {}

    /// Gives the hit at which the bullet stops, if it does.
    std::optional<RaycastHit> TryHit(const BulletConfig& bullet, Ray ray, float distance, float damageValue);

private:
    void FindDamageables(const Collider& collider);

    DamageApplier& _damageApplier;
    int _damagerId;
    EDamageType _type;
    BulletsRaycastsProcessor _bulletsRaycastsProcessor;
    // Kept and reused from pellet to pellet in place of a list borrowed from a shared pool: the engine has no such
    // pool, and a list of one's own allocates no more once it has grown.
    std::vector<IDamageable*> _damageables;
};

} // namespace player
