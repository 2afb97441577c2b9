/*
 * Runs a melee attack in two stages. TryUseOnce checks the cooldown, picks a swing and starts its
 * animation, camera forces and sound; CastRoutine then waits for the moment of the blow, and
 * SphereCast applies push, effects and damage to what it meets. The settings are read through
 * m_MW, so Initialize must come first.
 */
#include "framework/melee/melee_weapon.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "framework/camera/camera_physics_handler.h"
#include "framework/equipment/equipment_handler.h"

namespace framework {

ENGINE_REGISTER(MeleeWeaponInfo)
ENGINE_REGISTER(MeleeWeapon)

void MeleeWeapon::Initialize(EquipmentHandler& handler) {
    EquipmentItem::Initialize(handler);
    m_MW = InfoAs<MeleeWeaponInfo>();
}

bool MeleeWeapon::TryUseOnce(std::span<const Ray>, int) {
    // With a Cooldown of 1, a swing at time 10 blocks others until 11; a try at exactly 11
    // succeeds.
    if (Time::Now() < m_NextTimeCanUse) return false;
    const SwingData& swing = ChooseSwing();
    m_UseThreshold = swing.Cooldown;
    m_NextTimeCanUse = Time::Now() + swing.Cooldown;
    // This must follow ChooseSwing, which compares the old value with the clock to notice a pause.
    m_NextResetSwingSelectionTime = Time::Now() + Settings().ResetSwingsDelay;

    EHandler().Animator_SetFloat(animHash_SwingIndex, static_cast<float>(swing.AnimationIndex));
    EHandler().Animator_SetTrigger(animHash_Swing);
    EHandler().Animator_SetFloat(animHash_SwingSpeed, swing.AnimationSpeed);
    PlayImpact(swing.SwingCamForces, swing.SwingAudio);
    StartRoutine(CastRoutine(swing));
    return true;
}

bool MeleeWeapon::TryUseContinuously(std::span<const Ray> rays, int useType) {
    return Settings().CanContinuouslyAttack && TryUseOnce(rays, useType);
}

void MeleeWeapon::Validate() const {
    EquipmentItem::Validate();
    // Asks for the info directly and not through Settings(), so it does not depend on m_MW being
    // set.
    InfoAs<MeleeWeaponInfo>().Validate();
}

const SwingData& MeleeWeapon::ChooseSwing() {
    auto& settings = Settings();
    // An empty list also ends up here, where at(0) throws std::out_of_range.
    if (settings.Swings.empty() || (settings.ResetSwingsIfNotUsed && Time::Now() > m_NextResetSwingSelectionTime))
        return settings.Swings.at(0);
    return *ItemSelection::Select(settings.Swings, m_LastFreeSwing, settings.SwingSelection);
}

// The swing is taken by value because the routine outlives the call that starts it.
Routine MeleeWeapon::CastRoutine(SwingData swing) {
    co_await Seconds(swing.CastDelay);
    Events().OnUse();
    // The rays are made after the wait, so the blow follows the aim of that moment, not of the
    // swing's start.
    SphereCast(EHandler().GenerateItemUseRays().front(), swing);
}

void MeleeWeapon::SphereCast(Ray ray, const SwingData& swing) const {
    const auto hit = Physics::SphereCast(ray, swing.CastRadius, Settings().MaxHitDistance, Settings().HitMask);
    // A miss ends here without push, hit sound or damage, though OnUse has already been raised.
    if (!hit) return;
    if (Rigidbody* body = hit->collider->AttachedRigidbody())
        body->AddForceAtPosition(ray.direction * swing.HitImpact, hit->point, EForceMode::Impulse);
    PlayImpact(swing.HitCamForces, swing.HitAudio);
    const DamageInfo damage{.Delta = -swing.HitDamage,
                            .DamageType = Settings().DamageType,
                            .HitPoint = hit->point,
                            .HitDirection = ray.direction,
                            .HitImpulse = swing.HitImpact,
                            .Source = GetPlayer(),
                            .HitObject = hit->collider->GetTransform()};
    GetPlayer()->DealDamage.Try(damage, nullptr);
}

void MeleeWeapon::PlayImpact(const player::RecoilForce& force, const foundation::DelayedSound& sound) const {
    GetPlayer()->CameraPhysics().AddPositionForce(force.PositionForce());
    GetPlayer()->CameraPhysics().AddRotationForce(force.RotationForce());
    EHandler().PlayDelayedSound(sound);
}

} // namespace framework
