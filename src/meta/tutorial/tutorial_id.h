/*
 * Lists the tutorials; renaming an entry changes the key under which its finish is stored.
 */
#pragma once

#include "prelude.h"

namespace meta {

enum class ETutorialId { NONE = 0, WEAPON_UNLOCK = 100 };
ENGINE_ENUM(ETutorialId, NONE, WEAPON_UNLOCK)

} // namespace meta
