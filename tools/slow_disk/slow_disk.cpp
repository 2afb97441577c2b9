// A disk as slow as a busy or worn one, for tools/kill_test: with this library in LD_PRELOAD, every fsync and every
// rename onto a file named preferences.json first waits SLOW_DISK_MS milliseconds.

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

void Wait() {
    static const long milliseconds = [] {
        const char* text = std::getenv("SLOW_DISK_MS");
        return text ? std::atol(text) : 0;
    }();
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int descriptor) {
    static auto* const real = Real<int(int)>("fsync");
    Wait();
    return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static auto* const real = Real<int(int)>("fdatasync");
    Wait();
    return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (std::string_view(to).ends_with("/preferences.json")) Wait();
    return real(from, to);
}
