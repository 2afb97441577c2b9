/*
 * Accepts a recoil asset only if the spring of its ViewModelRecoil settles.
 */
#include "player/weapons/configs/projectile_weapon_recoil_info.h"

namespace player {

ENGINE_REGISTER(ProjectileWeaponRecoilInfo)

void ProjectileWeaponRecoilInfo::Validate() const { ViewModelRecoil.SpringData.RequireSettles(); }

} // namespace player
