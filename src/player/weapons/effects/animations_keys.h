#pragma once

#include "prelude.h"

/// The parameters that every graph of a gun or of arms must have.
namespace player::AnimationsKeys {

// Triggers.
constexpr NameHash Equip = "Equip";
constexpr NameHash Fire = "Fire";
constexpr NameHash SingleReloadStart = "SingleReloadStart";
constexpr NameHash SingleEmptyReloadStart = "SingleEmptyReloadStart";
constexpr NameHash ProgressiveReloadStart = "ProgressiveReloadStart";
constexpr NameHash ProgressiveEmptyReloadStart = "ProgressiveEmptyReloadStart";
constexpr NameHash ProgressiveReloadEnd = "ProgressiveReloadEnd";

// Bools.
constexpr NameHash IsAiming = "IsAiming";
constexpr NameHash IsTransitionActive = "IsTransitionActive";

// Floats.
constexpr NameHash FireSpeedMult = "FireSpeedMult";
constexpr NameHash ReloadingSpeedMult = "ReloadingSpeedMult";

} // namespace player::AnimationsKeys
