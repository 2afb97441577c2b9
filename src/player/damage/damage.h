#pragma once

#include "prelude.h"

namespace engine {
enum class EForceMode;
}

namespace player {

enum class EDamageType { None = 0, Projectile = 2, Raycast = 4, Explosion = 8, Crash = 16, ZombieHit = 32, All = -1 };
ENGINE_ENUM(EDamageType, None, Projectile, Raycast, Explosion, Crash, ZombieHit, All)
ENGINE_FLAGS(EDamageType)

/// One hit of any kind: a bullet, an arrow, a blast or a blow.
struct Damage {
    Damage() = default;
    /// Allots a new Id.
    Damage(int damagerId, float damageTime, Vector3 origin, Vector3 direction, Vector3 hitPoint, Vector3 normal,
           float damageAmount, float impactForce, EForceMode impactForceMode, EDamageType type);

    int Id = 0;
    int DamagerId = 0;
    /// The game time at which the hit is due.
    float DamageTime = 0;
    Vector3 Origin{0};
    /// An explosion carries the radius of its push in the length.
    Vector3 Direction{0};
    Vector3 HitPoint{0};
    Vector3 Normal{0};
    float DamageAmount = 0;
    float ImpactForce = 0;
    EForceMode ImpactForceMode{};
    EDamageType Type = EDamageType::None;
};

} // namespace player
