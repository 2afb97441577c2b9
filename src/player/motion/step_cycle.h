#pragma once

#include "prelude.h"

namespace player {

/// The phase of a walk that advances by itself: a foot falls at each half turn.
struct StepCycle {
    /// True when a foot falls.
    bool Advance(float radians) {
        Phase += radians;
        if (Phase < (FirstStepTriggered ? 2 * Math::Pi : Math::Pi)) return false;
        if (FirstStepTriggered) Phase -= 2 * Math::Pi;
        FirstStepTriggered = !FirstStepTriggered;
        return true;
    }

    float Phase = 0;
    bool FirstStepTriggered = false;
};

} // namespace player
