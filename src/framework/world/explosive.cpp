/*
 * Leads a launched explosive to its blast. Launch arms it and gathers the dealers below it; the
 * delay then runs from the launch or, with m_DetonateOnImpact, from a collision. Detonate wakes
 * the dealers, sets them off and destroys the explosive.
 */
#include "framework/world/explosive.h"

#include "engine/physics/rigidbody.h"

namespace framework {

ENGINE_REGISTER(Explosive)

void Explosive::Launch(Ref<Entity> launcher) {
    // Only the first launch counts. The flag stays true afterwards, which is also what lets a
    // collision start the delay.
    if (std::exchange(m_IsDetonating, true)) return;
    m_OnExplosiveLaunched();
    // Inactive dealers are included because they may lie switched off until Detonate wakes them.
    m_DamageDealers = GetComponentsInChildren<DamageDealerObject>(EInactive::Include);
    m_Detonator = launcher;
    if (!m_DetonateOnImpact) StartRoutine(DetonateRoutine());
}

void Explosive::Detonate(Ref<Entity> launcher) {
    // From here on, a further collision starts no new delay.
    m_DetonateOnImpact = false;
    m_OnExplosiveDetonate();
    for (DamageDealerObject* dealer : m_DamageDealers) {
        // A dealer may have been destroyed between launch and blast.
        if (!dealer) continue;
        dealer->GetObject().SetActive(true);
        dealer->ActivateDamage(launcher);
    }
    // Dealers that detach themselves when activated, as Explosion and Fire do, outlive this.
    GetObject().Destroy();
}

void Explosive::OnCreate() {
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->CollisionEntered.Add(this, &Explosive::OnCollision);
}

void Explosive::OnCollision() {
    // A bump before the launch is ignored.
    if (m_DetonateOnImpact && m_IsDetonating) StartRoutine(DetonateRoutine());
}

Routine Explosive::DetonateRoutine() {
    co_await Seconds(m_DetonationDelay);
    Detonate(m_Detonator);
}

} // namespace framework
