/*
 * Wears a prop's health down and, once it is gone, swaps in the broken version and pushes the
 * pieces apart. A hit runs from TakeDamage through the virtual DestroyObject to Scatter, which
 * gives each fragment either its own random impulse or a share of the hit's. The prop itself is
 * destroyed last, because Scatter still measures from its position.
 */
#include "framework/world/destructible_object.h"

#include "engine/core/random.h"

namespace framework {

ENGINE_REGISTER(DestructibleObject)

void DebrisFragment::ApplyDefaultForce() const {
    Vector3 force;
    for (int axis = 0; axis < 3; ++axis) force[axis] = Random::Range(m_DefaultForceMin[axis], m_DefaultForceMax[axis]);
    ApplyCustomForce(force, EForceMode::Impulse);
}

void DestructibleObject::TakeDamage(const DamageInfo& damage) {
    if (m_Destroyed) return;
    // A change of -40 against a resistance of 0.25 costs 30, so a health of 100 falls to 70.
    const float loss = std::abs(damage.Delta) * (1 - m_DamageResistance.GetDamageResistance(damage));
    m_CurrentHealth = Math::Clamp(m_CurrentHealth - loss, 0, m_InitialHealth);
    // The clamp stops at exactly 0, which makes the equality test reliable.
    if (m_CurrentHealth == 0) DestroyObject(damage);
}

void DestructibleObject::DestroyObject(const DamageInfo& damage) {
    if (m_DestroyedVersion) {
        // Moved up beside the prop, since as its child the broken version would be destroyed along
        // with it.
        m_DestroyedVersion->GetTransform().SetParent(GetTransform().Parent());
        m_DestroyedVersion->SetActive(true);
    }
    for (const DebrisFragment& fragment : m_DebrisFragments) Scatter(fragment, damage);
    m_Destroyed = true;
    GetObject().Destroy();
}

void DestructibleObject::Scatter(const DebrisFragment& fragment, const DamageInfo& damage) const {
    if (m_ApplyDefaultDebrisForce) return fragment.ApplyDefaultForce();
    // Not normalised, so a piece farther from the prop's centre is thrown harder.
    const Vector3 outwards = fragment.Fragment()->GetTransform().Position() - GetTransform().Position();
    // The hit's impulse is split evenly: 100 over 5 fragments at a multiplier of 1 gives each a
    // share of 20. The count cannot be 0, as the call comes from the loop over the fragments.
    const float share = m_CustomDebrisForceMult * damage.HitImpulse / static_cast<float>(m_DebrisFragments.size());
    fragment.ApplyCustomForce((damage.HitDirection + Math::Down + outwards) * share, EForceMode::Impulse);
}

} // namespace framework
