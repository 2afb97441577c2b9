#pragma once

#include "prelude.h"

namespace player {

/// FullAuto fires while the trigger is held; the other two fire a burst when it is released.
enum class EWeaponEmitType { OneShot = 1, SemiAuto = 2, FullAuto = 3 };
ENGINE_ENUM(EWeaponEmitType, OneShot, SemiAuto, FullAuto)

} // namespace player
