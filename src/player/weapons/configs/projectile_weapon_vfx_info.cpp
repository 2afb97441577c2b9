/*
 * Checks the templates that a shot spawns; one that is not set is allowed and skips its checks.
 */
#include "player/weapons/configs/projectile_weapon_vfx_info.h"

#include "engine/physics/rigidbody.h"
#include "foundation/pools/self_despawner.h"

namespace player {

ENGINE_REGISTER(ProjectileWeaponVFXInfo)

void ProjectileWeaponVFXInfo::Validate() const {
    const Template<>& casing = CasingEjection.CasingTemplate;
    // ProjectileWeaponVFX spawns these and keeps no hold on them, so it never returns them to
    // their pool.
    for (const Template<>& effect : {ParticleEffects.MuzzleFlashTemplate, ParticleEffects.TracerTemplate, casing}) {
        Require(!effect || effect->GetComponent<foundation::SelfDespawner>(),
                "a shot's effect must return itself to its pool");
    }
    // SpawnCasingRoutine sets the speeds of this body without testing that it exists.
    Require(!casing || casing->GetComponent<Rigidbody>(), "a casing needs a Rigidbody");
    // The scale starts at 0, at which the flash could not be seen.
    Require(!ParticleEffects.MuzzleFlashTemplate || ParticleEffects.MuzzleFlashRandomScale.x > 0,
            "a muzzle flash needs a MuzzleFlashRandomScale");
}

} // namespace player
