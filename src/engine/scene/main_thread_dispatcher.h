#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Runs actions queued from any thread on the main thread, in order, at its next update. The one enabled last is the
/// application's current dispatcher, which `Dispatch` reaches from anywhere. While there is none, as between two
/// scenes, what another thread queues waits for the next one.
class MainThreadDispatcher final : public Component {
public:
    ~MainThreadDispatcher() override;

    /// Queues the action on the current dispatcher. With none, as in a run without a scene, the main thread runs it at
    /// once.
    static void Dispatch(std::function<void()> action);
    /// Forgets what waits for a dispatcher. The application calls it when it ends.
    static void DropWaiting();

private:
    void OnEnable() override;
    /// What is still queued goes to the dispatcher that remains, or waits for the next.
    void OnDisable() override;
    void OnUpdate() override;

    std::vector<std::function<void()>> _queue;
    // Swapped with the queue while its actions run, so that both keep their capacity.
    std::vector<std::function<void()>> _running;

    ENGINE_COMPONENT(MainThreadDispatcher, (Component), ())
};

} // namespace engine
