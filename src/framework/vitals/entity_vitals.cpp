/*
 * Makes a landing cost health in proportion to its speed: 15 against a fatal 30 asks for half of
 * MAX_HEALTH.
 */
#include "framework/vitals/entity_vitals.h"

namespace framework {

ENGINE_REGISTER(EntityVitals)

void EntityVitals::OnCreate() {
    GenericVitals::OnCreate();
    if (GetEntity()) GetEntity()->FallImpact.AddListener(this, &EntityVitals::OnFallImpact);
}

// Landing at exactly MinFallSpeed already hurts.
void EntityVitals::OnFallImpact(float speed) {
    if (m_FallDamage.Enabled && speed >= m_FallDamage.MinFallSpeed)
        GetEntity()->ChangeHealth.Try({.Delta = -Entity::MAX_HEALTH * speed / m_FallDamage.FatalFallSpeed});
}

} // namespace framework
