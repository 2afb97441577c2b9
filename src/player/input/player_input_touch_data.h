#pragma once

#include "prelude.h"

namespace player {

/// Positions are screen pixels.
struct PlayerInputTouchData {
    int FingerId = 0;
    Vector2 TouchPosition{0};
};

struct PlayerInputDragData {
    int FingerId = 0;
    Vector2 TouchPosition{0};
    Vector2 DeltaPosition{0};
    /// The same share of the screen gives the same value at every resolution.
    Vector2 ScaledDeltaPosition{0};
};

} // namespace player
