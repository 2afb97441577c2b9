/*
 * Declares a projectile with a delayed blast. The launch fills in the dealers and the detonator,
 * which the blast later uses, so it has to come first.
 */
#pragma once

#include "engine/scene/authored_event.h"
#include "framework/world/damage_dealer_object.h"
#include "framework/world/projectile.h"

namespace framework {

/// Sets off the damage dealers below it, some time after its launch or its impact.
class Explosive : public Projectile {
public:
    void Launch(Ref<Entity> launcher) override;
    Ref<Entity> GetEntity() const { return nullptr; }

protected:
    virtual void Detonate(Ref<Entity> launcher);

private:
    void OnCreate() override;
    void OnCollision();
    Routine DetonateRoutine();

    bool m_DetonateOnImpact = false;
    // In seconds, from the launch or, with m_DetonateOnImpact, from the collision.
    float m_DetonationDelay = 1.5f;
    AuthoredEvent m_OnExplosiveLaunched;
    AuthoredEvent m_OnExplosiveDetonate;

    std::vector<Ref<DamageDealerObject>> m_DamageDealers;
    Ref<Entity> m_Detonator;
    // True from the launch on, not just from the blast.
    bool m_IsDetonating = false;

    ENGINE_COMPONENT(Explosive, (Projectile),
                     (m_DetonateOnImpact, m_DetonationDelay, m_OnExplosiveLaunched, m_OnExplosiveDetonate))
};

} // namespace framework
