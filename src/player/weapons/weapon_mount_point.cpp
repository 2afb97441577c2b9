/*
 * Refuses an unset mount point, since MountPoint dereferences it without a check.
 */
#include "player/weapons/weapon_mount_point.h"

namespace player {

ENGINE_REGISTER(WeaponMountPoint)

void WeaponMountPoint::Validate() const { Require(_mountPoint, "_mountPoint is not set"); }

} // namespace player
