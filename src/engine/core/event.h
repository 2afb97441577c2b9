#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Calls a handler with the arguments, or with none when it takes none.
template <class Function, class... Arguments>
void CallHandler(Function&& function, Arguments&... arguments) {
    if constexpr (std::is_invocable_v<Function, Arguments&...>) {
        function(arguments...);
    } else {
        function();
    }
}

template <class Receiver, class Method, class... Arguments>
void CallMethod(Receiver* receiver, Method method, Arguments&... arguments) {
    if constexpr (std::is_invocable_v<Method, Receiver*, Arguments&...>) {
        (receiver->*method)(arguments...);
    } else {
        (receiver->*method)();
    }
}

/// The handler list of an Event, whatever its arguments.
class EventBase {
public:
    bool HasSubscribers() const;
    /// Removes every handler of one receiver, lambdas included.
    void RemoveAll(const Object* receiver);
    void Clear() {
        _handlers.reset();
        _spare.reset();
    }

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Lifetime owner;
        void* receiver;
        MethodBytes method;
        void (*thunk)();
        std::shared_ptr<void> closure;
    };

    template <class Method>
    static MethodBytes BytesOf(Method method) {
        MethodBytes bytes{};
        static_assert(sizeof method <= sizeof bytes);
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    void Append(Handler handler);
    void RemoveLast(Lifetime owner, const MethodBytes& method);

    // A raise shares the list, and a change during it copies: that is the snapshot. The list that was replaced is
    // kept to take the next copy, so that handlers that come and go during raises allocate nothing once warm.
    std::shared_ptr<std::vector<Handler>> _handlers;
    std::shared_ptr<std::vector<Handler>> _spare;

private:
    std::vector<Handler>& Edit();
};

/// Synchronous and ordered. Receivers that are gone are skipped; a handler takes all the arguments or none.
template <class... Arguments>
class Event : public EventBase {
public:
    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Receiver* receiver, Method method) {
        Thunk thunk = [](const Handler& handler, Arguments&... arguments) {
            Method stored;
            std::memcpy(&stored, handler.method.data(), sizeof stored);
            CallMethod(static_cast<Receiver*>(handler.receiver), stored, arguments...);
        };
        Append({LifetimeOf(receiver), receiver, BytesOf(method), reinterpret_cast<void (*)()>(thunk)});
    }

    /// The function runs for as long as its owner exists.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Add(const Object* owner, Function function) {
        Thunk thunk = [](const Handler& handler, Arguments&... arguments) {
            CallHandler(*static_cast<Function*>(handler.closure.get()), arguments...);
        };
        std::shared_ptr<void> closure(
            static_cast<void*>(new Function(std::move(function))),
            +[](void* stored) { delete static_cast<Function*>(stored); });
        Append({LifetimeOf(owner), nullptr, {}, reinterpret_cast<void (*)()>(thunk), std::move(closure)});
    }

    /// Takes away one subscription, the latest; an absent one is no error.
    template <class Receiver, class Method>
    void Remove(Receiver* receiver, Method method) {
        RemoveLast(LifetimeOf(receiver), BytesOf(method));
    }

    void operator()(Arguments... arguments) const {
        if (!_handlers) return;
        const auto snapshot = _handlers;
        for (const Handler& handler : *snapshot) {
            if (handler.owner.IsAlive()) reinterpret_cast<Thunk>(handler.thunk)(handler, arguments...);
        }
    }

private:
    using Thunk = void (*)(const Handler&, Arguments&...);
};

} // namespace engine
