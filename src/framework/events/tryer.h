#pragma once

#include <functional>

#include "prelude.h"

namespace framework {

/// Says whether something may happen: `{this, &Vitals::Try_ChangeHealth}` or `{this, [this] { ... }}`.
/// It tests false once its owner is gone.
template <class... Arguments>
class Tryer {
public:
    Tryer() = default;

    template <class Owner, class Function>
    Tryer(Owner* owner, Function function) : m_Owner(LifetimeOf(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Function = std::bind_front(function, owner);
        } else {
            m_Function = std::move(function);
        }
    }

    explicit operator bool() const { return m_Owner.IsAlive(); }
    bool IsOwnedBy(const Object* owner) const { return m_Owner == LifetimeOf(owner); }
    bool operator()(Arguments... arguments) const { return m_Function(arguments...); }

private:
    Lifetime m_Owner;
    std::function<bool(Arguments...)> m_Function;
};

} // namespace framework
