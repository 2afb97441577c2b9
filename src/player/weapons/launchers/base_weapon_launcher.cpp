/*
 * Stores the shot's settings and sends out each shot's event, haptic and sounds for derived
 * launchers.
 */
#include "player/weapons/launchers/base_weapon_launcher.h"

#include "foundation/haptics/vibrations_controller.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace player {

void BaseWeaponLauncher::Construct(WeaponConfig& gunConfig, foundation::SFXManager& sfxManager,
                                   foundation::VibrationsController& vibrationsController) {
    _sfxManager = sfxManager;
    _vibrationsController = vibrationsController;
    _bulletConfig = gunConfig.GetBulletConfig();
    _fireSpeedMult = gunConfig.ShootingConfig().FireSpeedMult();
}

void BaseWeaponLauncher::Vibrate() { _vibrationsController->Vibrate(_vibrationId); }

void BaseWeaponLauncher::AnnounceShot(Vector3 origin, std::span<const Vector3> directions) {
    // The directions are passed on as a view, without a copy, so the caller's array must live
    // until the listeners return.
    Launched(origin, directions, _bulletConfig.Speed());
    Vibrate();

    const ProjectileWeaponInfo::ShootingInfo& shooting = Gun().WeaponInfo().Shooting;
    const Vector3 position = GetTransform().Position();
    _sfxManager->TryPlaySound3DAtVector3AndForget(shooting.ShootAudio.SoundGroup, position);
    // Handling and casing sounds also receive the fire speed multiplier; the shot sound above does
    // not.
    _sfxManager->PlaySoundsDelayed(shooting.HandlingAudio, position, _fireSpeedMult);
    _sfxManager->PlaySoundsDelayed(shooting.CasingDropAudio, position, _fireSpeedMult);
}

} // namespace player
