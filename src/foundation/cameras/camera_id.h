/*
 * Identifies cameras for registering and stacking; NONE as a base means no stacking.
 */
#pragma once

#include "prelude.h"

namespace foundation {

enum class ECameraId { NONE = 0, MAIN = 1, GAME = 2, UI = 4 };
ENGINE_ENUM(ECameraId, NONE, MAIN, GAME, UI)

} // namespace foundation
