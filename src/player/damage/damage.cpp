/*
 * Builds hits and gives each one made by the full constructor its own number.
 */
#include "player/damage/damage.h"

#include <limits>

namespace player {

namespace {

// Raised before use, so the first Id is -2147483647. A default Damage keeps 0, which the count
// reaches after 2147483648 hits.
struct DamageIds {
    int last = std::numeric_limits<int>::min();
};

} // namespace

Damage::Damage(int damagerId, float damageTime, Vector3 origin, Vector3 direction, Vector3 hitPoint, Vector3 normal,
               float damageAmount, float impactForce, EForceMode impactForceMode, EDamageType type)
    : Id(++Global<DamageIds>().last),
      DamagerId(damagerId),
      DamageTime(damageTime),
      Origin(origin),
      Direction(direction),
      HitPoint(hitPoint),
      Normal(normal),
      DamageAmount(damageAmount),
      ImpactForce(impactForce),
      ImpactForceMode(impactForceMode),
      Type(type) {}

} // namespace player
