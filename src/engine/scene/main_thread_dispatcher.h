#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs actions queued from any thread on the main thread, in order, at its next update. The one enabled last is the
/// application's current dispatcher, which `Dispatch` reaches from anywhere.
class MainThreadDispatcher final : public Component {
public:
    ~MainThreadDispatcher() override;

    /// Queues the action on the current dispatcher. With none, as in a run without a scene, runs it at once.
    static void Dispatch(std::function<void()> action);

private:
    void OnEnable() override;
    /// What is still queued goes to the dispatcher that remains, if any.
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<std::function<void()>> _queue;
    // Swapped with the queue while its actions run, so that both keep their capacity.
    std::vector<std::function<void()>> _running;

    ENGINE_COMPONENT(MainThreadDispatcher, (Component), ())
};

} // namespace engine
