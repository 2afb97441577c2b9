#include "engine/scene/main_thread_dispatcher.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "engine/system/application.h"

namespace engine {

ENGINE_REGISTER(MainThreadDispatcher)

namespace {

/// The enabled dispatchers, the current one last. A plain static rather than a Global, since another thread may be the
/// first to reach it; it empties itself as the dispatchers go.
struct Dispatchers {
    // Also guards every dispatcher's queue, so that a thread that dispatches never meets one that is going away.
    std::mutex mutex;
    std::vector<MainThreadDispatcher*> enabled;
    // Queued while none was enabled, for the next one.
    std::vector<std::function<void()>> waiting;
};

Dispatchers& Registry() {
    static Dispatchers dispatchers;
    return dispatchers;
}

} // namespace

MainThreadDispatcher::~MainThreadDispatcher() {
    const std::scoped_lock lock(Registry().mutex);
    std::erase(Registry().enabled, this);
}

void MainThreadDispatcher::Dispatch(std::function<void()> action) {
    {
        auto& [mutex, enabled, waiting] = Registry();
        const std::scoped_lock lock(mutex);
        if (!enabled.empty()) return enabled.back()->_queue.push_back(std::move(action));
        if (!Application::IsMainThread()) return waiting.push_back(std::move(action));
    }
    Guarded(action);
}

void MainThreadDispatcher::DropWaiting() {
    const std::scoped_lock lock(Registry().mutex);
    Registry().waiting.clear();
}

void MainThreadDispatcher::OnEnable() {
    auto& [mutex, enabled, waiting] = Registry();
    const std::scoped_lock lock(mutex);
    enabled.push_back(this);
    _queue.insert(_queue.end(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    waiting.clear();
}

void MainThreadDispatcher::OnDisable() {
    auto& [mutex, enabled, waiting] = Registry();
    const std::scoped_lock lock(mutex);
    const bool wasCurrent = enabled.back() == this;
    std::erase(enabled, this);
    if (_queue.empty()) return;
    // This one's actions came after all of an older dispatcher's, and before all of a newer one's.
    std::vector<std::function<void()>>& heir = enabled.empty() ? waiting : enabled.back()->_queue;
    heir.insert(wasCurrent ? heir.end() : heir.begin(), std::make_move_iterator(_queue.begin()),
                std::make_move_iterator(_queue.end()));
    _queue.clear();
}

void MainThreadDispatcher::OnUpdate() {
    {
        const std::scoped_lock lock(Registry().mutex);
        if (_queue.empty()) return;
        _queue.swap(_running);
    }
    for (const std::function<void()>& action : _running) Guarded(action);
    _running.clear();
}

} // namespace engine
