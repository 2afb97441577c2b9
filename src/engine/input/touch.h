#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

enum class ETouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame, in screen pixels with y up.
struct Touch {
    int fingerId = 0;
    ETouchPhase phase = ETouchPhase::Began;
    Vector2 position{0.0f};
    /// All movement since the previous frame.
    Vector2 delta{0.0f};
    /// Numbers the touches in the order they began, so that a touch can be told from an earlier one of the same finger.
    std::uint64_t serial = 0;

    bool IsOver() const { return phase == ETouchPhase::Ended || phase == ETouchPhase::Canceled; }
};

} // namespace engine
