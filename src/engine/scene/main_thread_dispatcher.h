#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs actions queued from any thread on the main thread, in order, in the next frame.
class MainThreadDispatcher final : public Component {
public:
    void Enqueue(std::function<void()> action);

private:
    void OnUpdate() override;

    std::mutex _mutex;
    std::vector<std::function<void()>> _queue;

    ENGINE_COMPONENT(MainThreadDispatcher, (Component), ())
};

} // namespace engine
