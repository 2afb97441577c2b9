#pragma once

#include <vector>

#include "framework/entities/damageable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace framework {

/// Springs a leak wherever it is hit, and grows lighter as it empties.
class WaterBarrel final : public Component, public IDamageable {
public:
    void TakeDamage(const DamageInfo& damage) override;
    void Validate() const override;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<AudioSource> m_AudioSource;
    Ref<Rigidbody> m_Rigidbody;
    float m_MassWithoutWater = 15;
    Template<ParticleSystem> m_WaterFX;
    /// Seconds that one leak takes to empty it.
    float m_WaterQuantity = 10;
    float m_DefaultStartSpeed = 2;

    std::vector<Ref<ParticleSystem>> m_WaterLeaks;
    float m_CurrentWaterQuantity = 0;
    float m_InitialMass = 0;

    ENGINE_COMPONENT(WaterBarrel, (Component),
                     (m_AudioSource, m_Rigidbody, m_MassWithoutWater, m_WaterFX, m_WaterQuantity, m_DefaultStartSpeed))
};

} // namespace framework
