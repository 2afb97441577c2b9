#pragma once

#include "framework/events/message.h"
#include "framework/events/tryer.h"

namespace framework {

/// Asks one owner to carry out an action, and announces it if that succeeds.
template <class... Arguments>
class Attempt : private Message<Arguments...> {
public:
    using Message<Arguments...>::AddListener;
    using Message<Arguments...>::RemoveListener;
    using Message<Arguments...>::RemoveListeners;

    void SetTryer(Tryer<Arguments...> tryer) { m_Tryer = std::move(tryer); }

    /// Without a tryer, an attempt that has no arguments succeeds and any other fails.
    bool Try(Arguments... arguments) {
        if (!(m_Tryer ? m_Tryer(arguments...) : sizeof...(Arguments) == 0)) return false;
        this->Send(arguments...);
        return true;
    }

    /// Only kept while the attempt has listeners.
    float LastExecutionTime() const { return this->LastCallTime(); }

private:
    Tryer<Arguments...> m_Tryer;
};

} // namespace framework
