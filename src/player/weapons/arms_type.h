#pragma once

#include "prelude.h"

namespace player {

/// The first-person arms that hold a gun.
enum class EArmsType { None = 0, VH_FP = 10, VH_BOW = 20, HW_FP = 100 };
ENGINE_ENUM(EArmsType, None, VH_FP, VH_BOW, HW_FP)

} // namespace player
