/*
 * Reports a hit in the log with the object's path, damage, type, damager and point, and changes no
 * state.
 */
#include "player/damage/dummy_damageable.h"

namespace player {

ENGINE_REGISTER(DummyDamageable)

void DummyDamageable::Hit(const Damage& damage) {
    Log::Info("{} took {} damage ({}) from {} at ({}, {}, {})", GetObject().Path(), damage.DamageAmount,
              EnumName(damage.Type), damage.DamagerId, damage.HitPoint.x, damage.HitPoint.y, damage.HitPoint.z);
}

} // namespace player
