#pragma once

#include <chrono>

namespace app {

/// Holds the frames to a rate by sleeping, and measures them.
class FramePacer {
public:
    /// Waits until the next frame is due, and gives the seconds since the last. A rate of 0 does not wait.
    float NextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace app
