#include "engine/scene/main_thread_dispatcher.h"

namespace engine {

ENGINE_REGISTER(MainThreadDispatcher)

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(action));
}

void MainThreadDispatcher::OnUpdate() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(_mutex);
        due.swap(_queue);
    }
    for (const auto& action : due) Guarded(action);
}

} // namespace engine
