#pragma once

#include "prelude.h"

namespace player {
enum class EDamageType;
}

namespace foundation::DamageTypeExtensions {

/// Whether the two have a kind of damage in common.
constexpr bool IsSuitDamageType(player::EDamageType mask, player::EDamageType damageType) {
    return HasFlag(mask, damageType);
}

} // namespace foundation::DamageTypeExtensions
