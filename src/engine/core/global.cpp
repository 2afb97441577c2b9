#include "engine/core/global.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void OnResetGlobals(void (*destroy)()) { Destroyers().push_back(destroy); }

void ResetGlobals() {
    while (!Destroyers().empty()) {
        auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

} // namespace engine
