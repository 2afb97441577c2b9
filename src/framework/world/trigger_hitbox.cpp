/*
 * Passes each hit on to two authored events, first the whole damage and then its change of health
 * alone, and keeps no health itself.
 */
#include "framework/world/trigger_hitbox.h"

namespace framework {

ENGINE_REGISTER(TriggerHitbox)

void TriggerHitbox::TakeDamage(const DamageInfo& damage) {
    m_OnDamageEvent(damage);
    m_OnSimpleDamageEvent(damage.Delta);
}

} // namespace framework
