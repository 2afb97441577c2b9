#pragma once

#include "prelude.h"

namespace foundation {

/// Ordered: a feature with a minimum class other than NONE is on from that class upwards.
enum class EDevicePower { NONE, LOW, MEDIUM, HIGH };
ENGINE_ENUM(EDevicePower, NONE, LOW, MEDIUM, HIGH)

} // namespace foundation
