#include "player/weapons/launchers/raycast_weapon_launcher.h"

#include "foundation/haptics/vibrations_controller.h"
#include "foundation/sounds/sfx_manager.h"
#include "player/damage/damage_applier.h"
#include "player/weapons/configs/weapon_config.h"
#include "player/weapons/weapon.h"

namespace player {

ENGINE_REGISTER(RaycastWeaponLauncher)

void RaycastWeaponLauncher::Construct(DamageApplier& damageApplier) {
    // Components carry no ids of their own: the gun's object, which holds one launcher, stands for it.
    _path.emplace(damageApplier, GetObject().InstanceId(), EDamageType::Raycast);
}

void RaycastWeaponLauncher::Launch(Vector3 origin, std::span<const Vector3> directions) {
    AnnounceShot(origin, directions);
    for (const Vector3& direction : directions)
        _path->TryHit(Bullet(), {origin, direction}, Bullet().RaycastDistance(), Bullet().RollDamage());
}

} // namespace player
