#pragma once

#include <cstdint>

namespace playtest {

/// How often this thread has called operator new. Always 0 under the sanitizers, which bring their own.
int64_t AllocationCount();

} // namespace playtest
