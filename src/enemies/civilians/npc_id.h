/*
 * Names the kinds of civilian, with NONE for no kind.
 */
#pragma once

#include "prelude.h"

namespace enemies {

enum class ENpcId { NONE = 0, GIRL = 10 };
ENGINE_ENUM(ENpcId, NONE, GIRL)

} // namespace enemies
