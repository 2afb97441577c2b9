#pragma once

#include "prelude.h"

namespace player {

/// How a damage number looks from a certain damage multiplier on.
struct DamageMultiplierConfig {
    float Threshold = 0;
    float FontSizeMultiplier = 0;
    engine::Color Color;

    ENGINE_RECORD(DamageMultiplierConfig, (Threshold, FontSizeMultiplier, Color))
};

} // namespace player
