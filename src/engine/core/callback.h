#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

/// A function kept for later and tied to an owner: `{this, &Door::OnLoaded}` or `{this, [this] { ... }}`.
/// Calling one that is empty, or whose owner is gone, does nothing.
template <class... Arguments>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : _owner(LifetimeOf(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            _function = [owner, function](Arguments... arguments) { CallMethod(owner, function, arguments...); };
        } else {
            _function = Adapt(std::move(function));
        }
    }

    /// For a function that captures nothing that can go away.
    template <class Function>
    static Callback Unowned(Function function) {
        Callback callback;
        callback._owner = Lifetime::Forever();
        callback._function = Adapt(std::move(function));
        return callback;
    }

    explicit operator bool() const { return _owner.IsAlive(); }
    /// It was given a function, whose owner is gone.
    bool IsOrphaned() const { return _function && !_owner.IsAlive(); }

    void operator()(Arguments... arguments) const {
        if (_owner.IsAlive()) _function(std::forward<Arguments>(arguments)...);
    }

private:
    template <class Function>
    static auto Adapt(Function function) {
        return
            [function = std::move(function)](Arguments... arguments) mutable { CallHandler(function, arguments...); };
    }

    Lifetime _owner;
    std::function<void(Arguments...)> _function;
};

} // namespace engine
