#pragma once

#include "prelude.h"

/// Rounds a weapon's figures for display. Halves go to the even neighbour.

namespace foundation::ValuesBeautifier {

/// Damage is shown ten times as large as it is.
inline float BeautifyDamage(float value) { return Math::Round(value * 10); }
inline float BeautifyReloadingSpeedMultiplier(float value) { return Math::Round(value * 10) / 10; }
inline float BeautifyAmmoSize(float value) { return value; }

} // namespace foundation::ValuesBeautifier
