#pragma once

#include "player/springs/spring.h"

namespace player {

/// A push on the camera's rotation, some seconds after what causes it.
struct DelayedCameraForce {
    float Delay = 0;
    SpringForce Force;

    ENGINE_RECORD(DelayedCameraForce, (Delay, Force))
};

struct QueuedCameraForce {
    DelayedCameraForce DelayedForce;
    /// In game time.
    float PlayTime = 0;
};

} // namespace player
