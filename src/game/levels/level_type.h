#pragma once

#include "prelude.h"

namespace game {

/// Stored as numbers.
enum class ELevelType { None, Raid, Sniper, Boss };
ENGINE_ENUM(ELevelType, None, Raid, Sniper, Boss)

} // namespace game
