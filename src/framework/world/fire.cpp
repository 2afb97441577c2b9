/*
 * Keeps a fire burning and hurts what is inside its trigger. Trigger events maintain the list of
 * targets, while activation starts two routines: one lights the fire, waits and fades it out, the
 * other burns the listed targets tick by tick. They meet in m_DamageMod, which weakens the ticks
 * during the fade, and in m_CanDamage, which ends them.
 */
#include "framework/world/fire.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "framework/effects/light_effect.h"

namespace framework {
namespace {

constexpr float GROUND_SEARCH_DISTANCE = 10;

} // namespace

ENGINE_REGISTER(Fire)

void Fire::ActivateDamage(Ref<Entity> damageDealer) {
    // Detached so that the fire stays when the explosive that carried it is destroyed.
    GetTransform().SetParent(nullptr);
    m_DamageDealer = damageDealer;
    StartRoutine(BurnRoutine());
    StartRoutine(DamageRoutine());
}

void Fire::OnCreate() {
    for (Collider* collider : GetComponents<Collider>()) {
        collider->TriggerEntered.Add(this, &Fire::OnTriggerEntered);
        collider->TriggerExited.Add(this, &Fire::OnTriggerExited);
    }
}

void Fire::OnTriggerEntered(Collider& other) {
    if (!m_LayerMask.Contains(other.GetObject().GetLayer())) return;
    // Taking the target off before adding it keeps it listed once, even if it enters through
    // several colliders; otherwise it would burn several times a tick.
    OnTriggerExited(other);
    m_AffectedDamageables.push_back({other.GetTransform(), other.GetComponent<IDamageable>()});
}

void Fire::OnTriggerExited(Collider& other) {
    if (!m_LayerMask.Contains(other.GetObject().GetLayer())) return;
    std::erase_if(m_AffectedDamageables,
                  [&other](const Target& target) { return target.transform == &other.GetTransform(); });
}

Routine Fire::BurnRoutine() {
    Ignite();
    co_await Seconds(m_Lifetime);
    // Each frame takes off its share of the stop duration: over 1 second, a frame of 0.02 seconds
    // lowers volume and damage factor by 0.02, so a tick of 10 is down to about 5 halfway. With a
    // duration of 0 the loop is never entered, and so nothing is divided by it.
    for (const float end = Time::Now() + m_StopDuration; Time::Now() < end;) {
        const float fade = Time::Delta() / m_StopDuration;
        if (m_AudioSource) m_AudioSource->SetVolume(Math::Max(m_AudioSource->Volume() - fade, 0));
        m_DamageMod = Math::Max(m_DamageMod - fade, 0);
        co_await NextFrame();
    }
    if (m_FireParticles) m_FireParticles->Stop();
    if (m_LightEffect) m_LightEffect->Stop(true);
    // The damage routine sees this at its next check, up to one tick later.
    m_CanDamage = false;
}

Routine Fire::DamageRoutine() {
    while (m_CanDamage) {
        // Something destroyed inside the trigger leaves a null transform behind, and Burn reads
        // its position.
        std::erase_if(m_AffectedDamageables, [](const Target& target) { return !target.transform; });
        // A copy, since burning something can take it off the list.
        for (const Target& target : std::vector(m_AffectedDamageables)) Burn(target);
        co_await Seconds(m_TickDuration);
    }
}

void Fire::Ignite() {
    if (m_FireParticles) {
        // Stopped first, so that the new duration applies to a run that starts from the beginning.
        m_FireParticles->Stop();
        m_FireParticles->SetDuration(m_Lifetime);
        m_FireParticles->Play();
    }
    if (m_LightEffect) m_LightEffect->Play(true);
    // Ground within 10 below takes the fire onto its surface; if there is none, the fire burns
    // where it is.
    if (const auto ground = Physics::Raycast({GetTransform().Position(), Math::Down}, GROUND_SEARCH_DISTANCE))
        GetTransform().SetPose(ground->point, Math::Euler(ground->normal));
}

void Fire::Burn(const Target& target) const {
    // Damage from a fire is dealt only through its dealer, who may be missing from the start or
    // gone before the fire is out.
    if (!m_DamageDealer) return;
    const DamageInfo damage{.Delta = -m_DamagePerTick * m_DamageMod,
                            .DamageType = DamageType::Fire,
                            .HitPoint = GetTransform().Position(),
                            .HitDirection = Math::Normalized(target.transform->Position() - GetTransform().Position()),
                            .Source = m_DamageDealer,
                            .HitObject = target.transform};
    m_DamageDealer->DealDamage.Try(damage, target.damageable);
}

} // namespace framework
