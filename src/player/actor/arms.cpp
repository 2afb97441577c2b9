/*
 * Registers the arms component and demands the two references that its methods use unchecked.
 */
#include "player/actor/arms.h"

#include "engine/animation/animator.h"
#include "player/weapons/weapon_mount_point.h"

namespace player {

ENGINE_REGISTER(ArmsView)

void ArmsView::Validate() const { Require(_object && _weaponMountPoint, "arms need _object and _weaponMountPoint"); }

} // namespace player
