#pragma once

#include "framework/entities/damageable.h"
#include "framework/events/authored_value_event.h"

namespace framework {

/// Passes the damage that it takes on to authored events.
class TriggerHitbox final : public Component, public IDamageable {
public:
    AuthoredValueEvent<const DamageInfo&> m_OnDamageEvent;
    /// Carries only the change of health.
    AuthoredValueEvent<float> m_OnSimpleDamageEvent;

    void TakeDamage(const DamageInfo& damage) override;

    ENGINE_COMPONENT(TriggerHitbox, (Component), (m_OnDamageEvent, m_OnSimpleDamageEvent))
};

} // namespace framework
