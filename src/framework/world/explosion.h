/*
 * Declares a damage dealer that does all its harm in a single moment, either when told to or by
 * itself on start. Its fields are authored settings, and it keeps no state of its own between the
 * two.
 */
#pragma once

#include "framework/world/damage_dealer_object.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
} // namespace engine

namespace framework {

/// Hurts, throws and shakes everything within its radius.
class Explosion final : public DamageDealerObject {
public:
    void ActivateDamage(Ref<Entity> source) override;
    // The fall-off divides by the squared radius.
    void Validate() const override { Require(m_Radius > 0, "m_Radius must be above 0"); }

private:
    void OnStart() override;
    void Strike(Collider& collider, Ref<Entity> detonator) const;
    DamageInfo DamageTo(Transform& target, Ref<Entity> detonator) const;

    bool m_DetonateOnStart = false;
    // Serves twice: as the strength of the push on bodies, and as the hit impulse that the damage
    // carries, which a breaking prop passes on to its debris.
    float m_Force = 105;
    // Written as a positive amount, reached only at the centre; it is negated when the damage is
    // made.
    float m_Damage = 100;
    float m_Radius = 15;
    /// Of the camera shake.
    float m_Scale = 1;
    // Decides which colliders are found at all, so it limits the push as well as the damage.
    LayerMask m_AffectedLayers;
    // Sound and particles are both optional.
    Ref<AudioSource> m_AudioSource;
    Ref<ParticleSystem> m_ParticleSystem;
    bool m_DrawRadiusGizmo = true;

    ENGINE_COMPONENT(Explosion, (DamageDealerObject),
                     (m_DetonateOnStart, m_Force, m_Damage, m_Radius, m_Scale, m_AffectedLayers, m_AudioSource,
                      m_ParticleSystem, m_DrawRadiusGizmo))
};

} // namespace framework
