/*
 * Carries out one blast. The colliders found within the radius are struck one by one: what can
 * take damage is hurt, less so farther out, and what has a body is thrown. Sound, particles and
 * camera shake follow. Damage goes through the detonator's DealDamage if there is one, and
 * otherwise straight to the target.
 */
#include "framework/world/explosion.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particles/particle_system.h"
#include "framework/camera/camera_physics_handler.h"
#include "framework/extensions/extensions.h"

namespace framework {
namespace {

/// Metres by which the blast seems to come from below.
constexpr float UPWARDS_MODIFIER = 2;

} // namespace

ENGINE_REGISTER(Explosion)

void Explosion::ActivateDamage(Ref<Entity> source) {
    // An explosive or a barrel destroys its own object right after this call. As its child, the
    // explosion would go too, and its sound and particles with it.
    GetTransform().SetParent(nullptr);
    std::vector<Collider*> colliders;
    Extensions::OverlapSphere(GetTransform().Position(), m_Radius, m_AffectedLayers, colliders);
    for (Collider* collider : colliders) Strike(*collider, source);
    if (m_AudioSource) m_AudioSource->Play();
    if (m_ParticleSystem) m_ParticleSystem->Play();
    ShakeManager::ShakeEvent().Send({GetTransform().Position(), m_Radius, m_Scale, player::ShakeType::Explosion});
}

void Explosion::OnStart() {
    if (m_DetonateOnStart) ActivateDamage(nullptr);
}

void Explosion::Strike(Collider& collider, Ref<Entity> detonator) const {
    // Damage and push do not depend on each other: a loose crate that takes no damage is still
    // thrown, and a target without a body is still hurt.
    if (IDamageable* damageable = collider.GetComponent<IDamageable>()) {
        const DamageInfo damage = DamageTo(collider.GetTransform(), detonator);
        if (detonator) {
            detonator->DealDamage.Try(damage, damageable);
        } else {
            damageable->TakeDamage(damage);
        }
    }
    if (Rigidbody* body = collider.AttachedRigidbody())
        body->AddExplosionForce(m_Force, GetTransform().Position(), m_Radius, UPWARDS_MODIFIER, EForceMode::Impulse);
}

DamageInfo Explosion::DamageTo(Transform& target, Ref<Entity> detonator) const {
    const Vector3 offset = target.Position() - GetTransform().Position();
    // Falls off with the square of the distance. With a damage of 100 and a radius of 15, a target
    // at the centre gets -100, one at 7.5 gets -75 and one at 15 gets 0. A collider can reach into
    // the sphere while its transform lies outside; the minimum keeps that at 0, where the change
    // would otherwise turn positive and heal.
    return {.Delta = -m_Damage * (1 - Math::Min(Math::SqrLength(offset) / (m_Radius * m_Radius), 1)),
            .DamageType = DamageType::Explosion,
            .HitPoint = GetTransform().Position(),
            .HitDirection = Math::Normalized(offset),
            .HitImpulse = m_Force,
            .Source = detonator,
            .HitObject = target};
}

} // namespace framework
