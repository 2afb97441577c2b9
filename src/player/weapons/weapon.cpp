/*
 * Passes the player's commands on to the gun's parts: the trigger goes to the emitter, a reload to
 * the clip. Construct has to run first, because these commands and the accessors dereference the
 * references it fills.
 */
#include "player/weapons/weapon.h"

#include "player/motion/equipment_physics_info.h"
#include "player/weapons/base_weapon_emitter.h"
#include "player/weapons/configs/projectile_weapon_info.h"
#include "player/weapons/configs/projectile_weapon_recoil_info.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/launchers/base_weapon_launcher.h"
#include "player/weapons/weapon_clip.h"

namespace player {

ENGINE_REGISTER(Weapon)

void Weapon::Construct(WeaponConfig& config, ProjectileWeaponInfo& weaponInfo, EquipmentPhysicsInfo& physicsInfo,
                       ProjectileWeaponRecoilInfo& recoilInfo, WeaponClip& clip, BaseWeaponLauncher& launcher,
                       BaseWeaponEmitter& emitter) {
    _config = config;
    _weaponInfo = weaponInfo;
    _physicsInfo = physicsInfo;
    _recoilInfo = recoilInfo;
    _clip = clip;
    _launcher = launcher;
    _emitter = emitter;
}

void Weapon::StartShooting() {
    // Set before the emitter is told, so whatever reacts within TriggerDown already reads the new
    // state; WeaponRecoil checks it before it gives the aim back.
    _isTriggered = true;
    _emitter->TriggerDown();
}

void Weapon::EndShooting(bool urgent) {
    _isTriggered = false;
    _emitter->TriggerUp(urgent);
}

void Weapon::Reload() { _clip->TryReload(); }

} // namespace player
