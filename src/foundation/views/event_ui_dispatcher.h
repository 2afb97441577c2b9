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
    /// A receiver and one of its methods, or an owner and a function, to add to a handler or take from it.
    template <class Receiver, class Method>
    struct Callback {
        Receiver* receiver;
        Method method;
    };

    /// The callbacks of one key. `handler + Callback{this, &Screen::OnKey}` adds one and `-` takes it away.
    class Handler {
    public:
        void Raise() const { _callbacks(); }

        template <class Receiver, class Method>
        void Subscribe(Receiver* receiver, Method method) {
            _callbacks.Add(receiver, method);
        }
        /// Takes away one subscription of the callback, the latest.
        template <class Receiver, class Method>
        void Unsubscribe(Receiver* receiver, Method method) {
            _callbacks.Remove(receiver, method);
        }

        template <class Receiver, class Method>
        Handler& operator+(const Callback<Receiver, Method>& callback) {
            Subscribe(callback.receiver, callback.method);
            return *this;
        }
        template <class Receiver, class Method>
        Handler& operator-(const Callback<Receiver, Method>& callback) {
            Unsubscribe(callback.receiver, callback.method);
            return *this;
        }

    private:
        Event<> _callbacks;
    };

    /// Made when it is missing.
    Handler& operator[](const std::string& key) { return _handlers[key]; }
    void OnEventCame(const std::string& key) { _handlers[key].Raise(); }

    template <class Receiver, class Method>
    void Subscribe(const std::string& key, Receiver* receiver, Method method) {
        _handlers[key].Subscribe(receiver, method);
    }
    /// A key that has no handler stays without one.
    template <class Receiver, class Method>
    void Unsubscribe(const std::string& key, Receiver* receiver, Method method) {
        if (const auto found = _handlers.find(key); found != _handlers.end())
            found->second.Unsubscribe(receiver, method);
    }

    void GoToNode(std::string_view nodeName);

private:
    Ref<FlowController> _graphController;
    std::map<std::string, Handler> _handlers;

    ENGINE_COMPONENT(EventUIDispatcher, (Component), (_graphController))
};

} // namespace foundation
