/*
 * Drains a barrel through the holes shot into it. Each accepted hit adds a leak, and each update
 * takes off water in step with the number of leaks, then fits the jets, the sound and the mass to
 * the level that is left. Before the first leak and after the last drop, updates do nothing.
 */
#include "framework/world/water_barrel.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"

namespace framework {

ENGINE_REGISTER(WaterBarrel)

void WaterBarrel::TakeDamage(const DamageInfo& damage) {
    // Damage without a point or a direction gives no place for a leak, and an empty barrel springs
    // none.
    if (m_CurrentWaterQuantity <= 0 || damage.HitPoint == Math::Zero || damage.HitDirection == Math::Zero) return;
    // The jet follows the surface normal or, if the hit has none, goes back the way the hit came.
    const Vector3 outwards = damage.HitNormal == Math::Zero ? -damage.HitDirection : damage.HitNormal;
    m_WaterLeaks.emplace_back(
        Instantiate(*m_WaterFX, {damage.HitPoint, Math::LookRotation(outwards), &GetTransform()}));
    // The sound starts with the first leak; later ones join it without starting it over.
    if (m_AudioSource && m_WaterLeaks.size() == 1) m_AudioSource->Play();
}

void WaterBarrel::Validate() const { Require(m_Rigidbody && m_WaterFX, "m_Rigidbody and m_WaterFX are needed"); }

void WaterBarrel::OnStart() {
    m_CurrentWaterQuantity = m_WaterQuantity;
    // The mass that the body starts with counts as that of the full barrel.
    m_InitialMass = m_Rigidbody->Mass();
}

void WaterBarrel::OnUpdate() {
    if (m_CurrentWaterQuantity <= 0 || m_WaterLeaks.empty()) return;
    // One unit a second for each leak: a quantity of 10 lasts 10 seconds with one leak and 5 with
    // two.
    m_CurrentWaterQuantity -= Time::Delta() * static_cast<float>(m_WaterLeaks.size());
    // Clamped to exactly 0 once the water runs out, so the tests below hold in that very update;
    // the next one returns early, and this is the only chance to stop jets and sound.
    const float level = Math::Clamp01(m_CurrentWaterQuantity / m_WaterQuantity);
    for (ParticleSystem* leak : m_WaterLeaks) {
        if (!leak) continue;
        leak->SetStartSpeed(m_DefaultStartSpeed * level);
        if (level == 0) leak->Stop();
    }
    if (m_AudioSource && level == 0) m_AudioSource->Stop();
    // With 55 full and 15 empty, a half-full barrel weighs 35.
    m_Rigidbody->SetMass(Math::Lerp(m_MassWithoutWater, m_InitialMass, level));
}

} // namespace framework
