#pragma once

#include <vector>

#include "player/damage/damageable.h"

namespace engine {
class Collider;
}

namespace player {

class BaseExplosionConfig;
class DamageApplier;

/// Plans the hits of one blast, at most one on each damageable.
class ExplosionProcess {
public:
    ExplosionProcess(DamageApplier& damageApplier, const BaseExplosionConfig& config, int damagerId, float damageTime,
                     Vector3 position);

    /// Hits everything in reach.
    void Explode();
    void Hit(IDamageable& damageable, const Collider& collider);

private:
    static constexpr int POOL_SIZE = 512;

    DamageApplier& _damageApplier;
    const BaseExplosionConfig& _config;
    int _damagerId;
    float _damageTime;
    Vector3 _position;
    // The process's own, in place of a list borrowed from a shared pool, which the engine does not have.
    std::vector<const IDamageable*> _alreadyDamaged;
};

} // namespace player
