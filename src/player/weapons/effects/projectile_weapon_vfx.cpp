/*
 * Turns each launch of a gun into visible effects. Construct hands over the settings and the
 * launcher, Initialize subscribes to its Launched event, and Dispose ends the subscription. Each
 * launch then goes through SpawnEffects, which shows only the effects whose template or light and
 * whose anchor are set. The tracers, flash and light start at once, while the casing waits in a
 * routine.
 */
#include "player/weapons/effects/projectile_weapon_vfx.h"

#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/pools.h"
#include "framework/effects/light_effect.h"
#include "player/weapons/configs/projectile_weapon_vfx_info.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon.h"

namespace player {

namespace {

constexpr float MAX_CASING_SPIN = 10000;

Vector3 RandomBetween(Vector3 min, Vector3 max) {
    return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

} // namespace

ENGINE_REGISTER(ProjectileWeaponVFX)

void ProjectileWeaponVFX::Construct(ProjectileWeaponVFXInfo& vfxInfo, BaseWeaponLauncher& launcher) {
    // Must come before Initialize, which reaches through _launcher to subscribe.
    _vfxInfo = vfxInfo;
    _launcher = launcher;
}

void ProjectileWeaponVFX::Validate() const {
    // Nothing here stops the light after Play, so a looping one would stay on after the shot.
    Require(!m_LightEffect || m_LightEffect->EndsByItself(), "the muzzle light needs a pulse that plays once");
}

void ProjectileWeaponVFX::Initialize() { _launcher->Launched.Add(this, &ProjectileWeaponVFX::OnLaunched); }

void ProjectileWeaponVFX::Dispose() { _launcher->Launched.RemoveAll(this); }

void ProjectileWeaponVFX::OnLaunched(Vector3, std::span<const Vector3> directions, float) { SpawnEffects(directions); }

void ProjectileWeaponVFX::SpawnEffects(std::span<const Vector3> directions) {
    // A launch while the gun is inactive shows nothing, and no casing is left waiting either.
    if (!GetObject().IsActiveInHierarchy()) return;
    if (_muzzleTransform && _vfxInfo->ParticleEffects.TracerTemplate) SpawnTracers(directions);
    if (_muzzleTransform && _vfxInfo->ParticleEffects.MuzzleFlashTemplate) SpawnMuzzleFlash();
    if (_isEnabledLight && m_LightEffect) m_LightEffect->Play(false);
    if (m_CasingEjectionPoint && _vfxInfo->CasingEjection.CasingTemplate) StartRoutine(SpawnCasingRoutine());
}

void ProjectileWeaponVFX::SpawnTracers(std::span<const Vector3> directions) {
    const auto& effects = _vfxInfo->ParticleEffects;
    const Vector3 position = _muzzleTransform->TransformPoint(effects.TracerOffset);
    // One tracer for each direction, all from the same point: a launch with 8 directions shows 8
    // tracers.
    for (const Vector3& direction : directions)
        Pools::Spawn(*effects.TracerTemplate, {position, Math::LookRotation(direction)});
}

void ProjectileWeaponVFX::SpawnMuzzleFlash() {
    const auto& effects = _vfxInfo->ParticleEffects;
    // Spawned under the muzzle so that it moves with the gun, unlike the tracers and the casing,
    // which get a place in the world.
    Transform& flash = Pools::Spawn(*effects.MuzzleFlashTemplate, _muzzleTransform)->GetTransform();
    flash.SetLocalPose(effects.MuzzleFlashOffset,
                       Math::Euler(RandomBetween(-effects.MuzzleFlashRandomRot, effects.MuzzleFlashRandomRot)));
    // Set at each spawn, because a pooled flash may still have the scale of its last use.
    flash.SetLocalScale(Vector3(Random::Range(effects.MuzzleFlashRandomScale)));
}

Routine ProjectileWeaponVFX::SpawnCasingRoutine() {
    const auto& ejection = _vfxInfo->CasingEjection;
    co_await Seconds(ejection.SpawnDelay);
    // Read after the wait, so the casing leaves from where the gun is by then and not from where
    // it fired.
    const Placement placement(m_CasingEjectionPoint->TransformPoint(ejection.SpawnOffset),
                              m_CasingEjectionPoint->Rotation());
    GameObject& casing = *Pools::Spawn(*ejection.CasingTemplate, placement);
    casing.GetTransform().SetLocalScale(Vector3(ejection.CasingScale));

    Rigidbody& body = *casing.GetComponent<Rigidbody>();
    // Each axis varies by itself: an x of 2 in SpawnVelocity becomes something from 1.5 to 2.3.
    const Vector3 variation = RandomBetween({0.75f, 0.9f, 0.85f}, {1.15f, 1.1f, 1.15f});
    // Raised before the spin is set, so that the body's own limit does not cut a fast Spin short.
    body.SetMaxAngularVelocity(MAX_CASING_SPIN);
    body.SetVelocity(GetTransform().TransformVector(ejection.SpawnVelocity * variation));
    // The draw is made for each axis, so a Spin of 20 turns the casing either way at up to 20
    // radians a second about each.
    body.SetAngularVelocity(RandomBetween(Vector3(-ejection.Spin), Vector3(ejection.Spin)));
}

} // namespace player
