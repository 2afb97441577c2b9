#include <cstdlib>

#include "engine/system/application.h"
#include "readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const reader = std::getenv("FUZZ_READER");
    // A fresh one each time, so that an input fails or passes by itself.
    const engine::Application application({});
    FeedReader(reader ? reader : "", {reinterpret_cast<const char*>(data), size});
    return 0;
}
