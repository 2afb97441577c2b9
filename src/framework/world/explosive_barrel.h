#pragma once

#include "framework/world/damage_dealer_object.h"

namespace framework {

/// Sets off its explosion when its health is gone.
class ExplosiveBarrel final : public Component, public IDamageable {
public:
    void TakeDamage(const DamageInfo& damage) override;
    void Validate() const override { Require(m_Explosion, "m_Explosion is needed"); }

private:
    float m_Health = 100;
    Ref<DamageDealerObject> m_Explosion;

    bool m_Exploded = false;

    ENGINE_COMPONENT(ExplosiveBarrel, (Component), (m_Health, m_Explosion))
};

} // namespace framework
