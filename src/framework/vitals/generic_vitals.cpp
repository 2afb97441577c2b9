/*
 * Routes damage, healing and its own regeneration through one tryer, which adjusts and clamps the
 * change.
 */
#include "framework/vitals/generic_vitals.h"

namespace framework {

ENGINE_REGISTER(GenericVitals)

void GenericVitals::OnCreate() {
    Entity* entity = GetEntity();
    if (!entity) return SetEnabled(false);
    entity->ChangeHealth.SetTryer({this, &GenericVitals::Try_ChangeHealth});
    entity->Health.Set(m_HealthStat.InitialValue());
}

void GenericVitals::OnUpdate() {
    const float health = GetEntity()->Health.Get();
    // By default a frame of 0.02 seconds restores 10 * 0.02 = 0.2.
    if (m_HealthStat.CanRegenerate() && health > 0 && health < Entity::MAX_HEALTH)
        GetEntity()->ChangeHealth.Try({.Delta = m_HealthStat.RegenDelta()});
}

bool GenericVitals::Try_ChangeHealth(const DamageInfo& damage) {
    Value<float>& health = GetEntity()->Health;
    // At zero health even healing is refused, so this can't revive.
    if (health.Is(0) || (damage.Delta > 0 && health.Is(Entity::MAX_HEALTH))) return false;
    float delta = damage.Delta;
    if (delta < 0) {
        delta *= 1 - m_DamageResistance.GetDamageResistance(damage);
        // Each accepted loss restarts the wait before regeneration, however much was resisted.
        m_HealthStat.Pause();
    }
    health.Set(Math::Clamp(health.Get() + delta, 0, Entity::MAX_HEALTH));
    return true;
}

} // namespace framework
