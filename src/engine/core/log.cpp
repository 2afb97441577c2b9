#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/global.h"

namespace engine::Log {
namespace {

struct Listener {
    Lifetime owner;
    std::function<void(ELogLevel, std::string_view)> function;
};

struct State {
    ELogLevel filter = ELogLevel::Info;
    std::optional<ELogLevel> forcedFilter;
    std::vector<Listener> listeners;
};

std::recursive_mutex mutex;

} // namespace

void Write(ELogLevel level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    const State& state = Global<State>();
    if (level >= state.forcedFilter.value_or(state.filter)) {
        std::fputs(fmt::format("[{}] {}\n", EnumName(level), message).c_str(), stderr);
    }
    for (const Listener& listener : state.listeners) {
        if (listener.owner.IsAlive()) listener.function(level, message);
    }
}

void Exception(const std::exception& exception) { Write(ELogLevel::Exception, exception.what()); }

void SetFilter(ELogLevel least) {
    const std::scoped_lock lock(mutex);
    Global<State>().filter = least;
}

ELogLevel Filter() {
    const std::scoped_lock lock(mutex);
    return Global<State>().filter;
}

void ForceFilter(ELogLevel least) {
    const std::scoped_lock lock(mutex);
    Global<State>().forcedFilter = least;
}

void Listen(const Object* owner, std::function<void(ELogLevel, std::string_view)> listener) {
    const std::scoped_lock lock(mutex);
    Global<State>().listeners.push_back({LifetimeOf(owner), std::move(listener)});
}

} // namespace engine::Log
