#pragma once

#include "prelude.h"

namespace framework {

class Entity;

enum class DamageType { Generic, Cut, Hit, Stab, Bullet, Explosion, Fire };
ENGINE_ENUM(DamageType, Generic, Cut, Hit, Stab, Bullet, Explosion, Fire)

/// A change of an entity's health, and where it came from.
struct DamageInfo {
    /// Negative lowers health.
    float Delta = 0;
    framework::DamageType DamageType = framework::DamageType::Generic;
    Vector3 HitPoint{0};
    Vector3 HitDirection{0};
    float HitImpulse = 0;
    Vector3 HitNormal{0};
    Ref<Entity> Source;
    Ref<Transform> HitObject;
};

} // namespace framework
