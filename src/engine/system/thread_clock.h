#pragma once

#include <ctime>

namespace engine {

/// The processor time that this thread has used. Unlike the wall clock it does not depend on how busy the machine is.
inline double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace engine
