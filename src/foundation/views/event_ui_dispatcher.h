#pragma once

#include <map>

#include "prelude.h"

namespace engine {
class FlowController;
}

namespace foundation {

/// Lets parts of the interface raise events by name, and send the flow to a node.
class EventUIDispatcher final : public Component {
public:
    using Handler = Event<>;

    /// Made when it is missing.
    Handler& operator[](const std::string& key) { return _handlers[key]; }
    void OnEventCame(const std::string& key) { _handlers[key](); }

    template <class Receiver, class Method>
    void Subscribe(const std::string& key, Receiver* receiver, Method method) {
        _handlers[key].Add(receiver, method);
    }
    template <class Receiver, class Method>
    void Unsubscribe(const std::string& key, Receiver* receiver, Method method) {
        if (_handlers.contains(key)) _handlers[key].Remove(receiver, method);
    }

    void GoToNode(std::string_view nodeName);

private:
    Ref<FlowController> _graphController;
    std::map<std::string, Handler> _handlers;

    ENGINE_COMPONENT(EventUIDispatcher, (Component), (_graphController))
};

} // namespace foundation
