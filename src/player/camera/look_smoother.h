#pragma once

#include <vector>

#include "prelude.h"

namespace player {

/// Averages the latest frames of look input, the newest counting most.
class LookSmoother {
public:
    static constexpr int MAX_STEPS = 20;

    /// `weight` is the ratio between two samples' weights at 60 frames a second. A frame of no length changes nothing.
    Vector2 Smooth(Vector2 sample, float deltaTime, int steps, float weight);

private:
    /// The oldest first; that one never counts.
    std::vector<Vector2> _samples;
    Vector2 _smoothed{0};
};

} // namespace player
