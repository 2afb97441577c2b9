#pragma once

#include "framework/events/tryer.h"
#include "prelude.h"

namespace framework {

/// Asks one owner to carry out an action, and announces it if that succeeds.
template <class... Arguments>
class Attempt {
public:
    void SetTryer(Tryer<Arguments...> tryer) { m_Tryer = std::move(tryer); }

    template <class Owner, class Listener>
    void AddListener(Owner* owner, Listener listener) {
        m_Listeners.Add(owner, std::move(listener));
    }
    template <class Owner, class Method>
    void RemoveListener(Owner* owner, Method method) {
        m_Listeners.Remove(owner, method);
    }
    void RemoveListeners(const Object* owner) { m_Listeners.RemoveAll(owner); }

    /// Without a tryer, an attempt that has no arguments succeeds and any other fails.
    bool Try(Arguments... arguments) {
        if (!(m_Tryer ? m_Tryer(arguments...) : sizeof...(Arguments) == 0)) return false;
        if (m_Listeners.HasSubscribers()) {
            m_Listeners(arguments...);
            // Stamped after the listeners, which still see the time of the previous execution.
            m_LastExecutionTime = Time::Now();
        }
        return true;
    }

    /// Only kept while the attempt has listeners.
    float LastExecutionTime() const { return m_LastExecutionTime; }

private:
    Tryer<Arguments...> m_Tryer;
    Event<Arguments...> m_Listeners;
    float m_LastExecutionTime = 0;
};

} // namespace framework
