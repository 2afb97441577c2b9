#pragma once

#include "prelude.h"

namespace framework {

/// Announces that something happened. A listener is a method or a lambda, tied to its owner as an Event's handler is.
template <class... Arguments>
class Message {
public:
    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        m_Callbacks.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        m_Callbacks.Remove(owner, method);
    }
    void RemoveListeners(const Object* owner) { m_Callbacks.RemoveAll(owner); }

    void Send(Arguments... arguments) {
        if (!m_Callbacks.HasSubscribers()) return;
        if constexpr (sizeof...(Arguments) == 0) m_LastCallTime = Time::Now();
        m_Callbacks(arguments...);
    }

    /// A message that nobody heard does not count. Only a message without arguments keeps the time.
    float LastCallTime() const
        requires(sizeof...(Arguments) == 0)
    {
        return m_LastCallTime;
    }

private:
    Event<Arguments...> m_Callbacks;
    float m_LastCallTime = 0;
};

} // namespace framework
