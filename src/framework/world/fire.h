/*
 * Declares a dealer that hurts over time instead of at once. Its target list follows the trigger
 * from creation on, even before activation, so what already stands inside burns from the first
 * tick.
 */
#pragma once

#include "framework/world/damage_dealer_object.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
} // namespace engine

namespace framework {

class LightEffect;

/// Burns on the ground for a while, and hurts what stands in its trigger. Without a dealer it hurts nothing.
class Fire final : public DamageDealerObject {
public:
    void ActivateDamage(Ref<Entity> damageDealer) override;

private:
    // The transform identifies a target when it leaves, and shows by turning null that it is gone.
    struct Target {
        Ref<Transform> transform;
        Ref<IDamageable> damageable;
    };

    void OnCreate() override;
    void OnTriggerEntered(Collider& other);
    void OnTriggerExited(Collider& other);
    Routine BurnRoutine();
    Routine DamageRoutine();
    void Ignite();
    void Burn(const Target& target) const;

    Ref<LightEffect> m_LightEffect;
    Ref<ParticleSystem> m_FireParticles;
    Ref<AudioSource> m_AudioSource;
    LayerMask m_LayerMask;
    // Time at full strength, in seconds; the fade of m_StopDuration comes on top, so the defaults
    // burn for about 6.
    float m_Lifetime = 5;
    float m_TickDuration = 0.25f;
    // Positive, and negated when dealt. At a tick of 0.25 seconds, 10 makes 40 a second before the
    // fade.
    float m_DamagePerTick = 10;
    float m_StopDuration = 1;

    std::vector<Target> m_AffectedDamageables;
    Ref<Entity> m_DamageDealer;
    // Starts true and is cleared when the fire has burnt out; nothing sets it again.
    bool m_CanDamage = true;
    // Falls from 1 to 0 during the fade and scales the damage of each tick.
    float m_DamageMod = 1;

    ENGINE_COMPONENT(Fire, (DamageDealerObject),
                     (m_LightEffect, m_FireParticles, m_AudioSource, m_LayerMask, m_Lifetime, m_TickDuration,
                      m_DamagePerTick, m_StopDuration))
};

} // namespace framework
