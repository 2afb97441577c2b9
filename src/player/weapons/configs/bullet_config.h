#pragma once

#include "game/health/damage_multiplier_data.h"
#include "player/damage/damage.h"

namespace player {

class GunUpgradeConfig;

/// What one pellet or projectile of a gun is like.
class BulletConfig {
public:
    LayerMask HitMask() const { return _hitMask; }
    LayerMask DamageMask() const { return _damageMask; }
    float RaycastDistance() const { return _raycastDistance; }
    float Speed() const { return _speed; }
    float Radius() const { return _radius; }
    /// The shot is x thick for scenery and y thick for the layers of the damage mask, which forgives a near miss.
    Vector2 RadiusRange() const { return _radiusRange; }
    bool ImmediatelyForFirstHit() const { return _immediatelyForFirstHit; }
    float ImpactForce() const { return _impactForce; }
    EForceMode ImpactForceMode() const { return _impactForceMode; }
    float Damage() const { return _damage; }
    /// Takes the step's damage; every other field of the bullet stays as authored.
    void ApplyUpgrade(const GunUpgradeConfig& upgrade);
    const game::DamageMultiplierData& DamageMultiplier() const { return _damageMultiplier; }
    /// How much blocking the shot can pass through.
    float Stamina() const { return _stamina; }

    /// The damage with a newly drawn multiplier.
    float RollDamage() const { return _damage * _damageMultiplier.GetRandomValue(); }
    void Validate() const;

private:
    LayerMask _hitMask;
    LayerMask _damageMask;
    float _raycastDistance = 0;
    float _speed = 0;
    float _radius = 0;
    Vector2 _radiusRange{0};
    bool _immediatelyForFirstHit = false;
    float _impactForce = 0;
    EForceMode _impactForceMode{};
    float _damage = 0;
    game::DamageMultiplierData _damageMultiplier;
    float _stamina = 0;

    ENGINE_RECORD(BulletConfig,
                  (_hitMask, _damageMask, _raycastDistance, _speed, _radius, _radiusRange, _immediatelyForFirstHit,
                   _impactForce, _impactForceMode, _damage, _damageMultiplier, _stamina))
};

} // namespace player
