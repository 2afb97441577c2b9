#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {

float FramePacer::NextFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counted from when the last one was due, so that oversleeping does not add up; lost time is not made up.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace app
