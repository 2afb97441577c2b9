/*
 * Registers ThrowingWeaponInfo with the engine and holds no other code.
 */
#include "framework/gadgets/throwing_weapon_info.h"

namespace framework {

ENGINE_REGISTER(ThrowingWeaponInfo)

} // namespace framework
