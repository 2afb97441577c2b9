/*
 * Wraps a callable in a byte buffer plus a pointer to a static table of functions that know its
 * real type. The converting constructor is the last place that sees the type: it puts the
 * callable, or a pointer to it, in the buffer and picks the table. Calls, copies, moves and
 * destruction then go through that table. A null table pointer means empty, and the buffer is then
 * not read.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/recycler.h"

namespace engine {

template <class Signature, std::size_t Size = 64>
class SmallFunction;

/// A copyable callable like std::function, which keeps a callable of up to `Size` bytes inline (most lambdas, and a
/// std::function) where std::function allocates for anything beyond two pointers. Larger ones go to the Recycler.
template <class Result, class... Arguments, std::size_t Size>
class SmallFunction<Result(Arguments...), Size> {
public:
    SmallFunction() = default;
    SmallFunction(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<std::decay_t<Function>, SmallFunction> &&
                 std::is_invocable_r_v<Result, std::decay_t<Function>&, Arguments...>)
    SmallFunction(Function&& function) {
        using Stored = std::decay_t<Function>;
        // A null function pointer or an empty std::function leaves this empty too, so operator
        // bool reports it and a call throws.
        if constexpr (std::is_pointer_v<Stored> || std::is_same_v<Stored, std::function<Result(Arguments...)>>) {
            if (!function) return;
        }
        if constexpr (IsInline<Stored>()) {
            new (_storage) Stored(std::forward<Function>(function));
        } else {
            new (_storage) Stored*(new (Recycler::Take(sizeof(Stored))) Stored(std::forward<Function>(function)));
        }
        _operations = &OPERATIONS<Stored>;
    }

    SmallFunction(const SmallFunction& other) : _operations(other._operations) {
        if (_operations) _operations->copy(_storage, other._storage);
    }
    SmallFunction(SmallFunction&& other) noexcept : _operations(std::exchange(other._operations, nullptr)) {
        if (_operations) _operations->move(_storage, other._storage);
    }
    // Taking `other` by value finishes any copy before Reset, so a copy that throws leaves this
    // object unchanged, and self-assignment works.
    SmallFunction& operator=(SmallFunction other) noexcept {
        Reset();
        if ((_operations = std::exchange(other._operations, nullptr))) _operations->move(_storage, other._storage);
        return *this;
    }
    ~SmallFunction() { Reset(); }

    explicit operator bool() const { return _operations; }

    Result operator()(Arguments... arguments) const {
        if (!_operations) throw std::bad_function_call();
        // The const_cast lets a const SmallFunction run a callable that changes its own state,
        // such as a mutable lambda.
        return _operations->call(const_cast<std::byte*>(_storage), std::forward<Arguments>(arguments)...);
    }

private:
    struct Operations {
        Result (*call)(void* stored, Arguments&&... arguments);
        void (*copy)(void* to, const void* from);
        /// Leaves `from` empty of anything that needs destroying.
        void (*move)(void* to, void* from);
        void (*destroy)(void* stored);
    };

    template <class Stored>
    static constexpr bool IsInline() {
        // The move must be noexcept because SmallFunction's own moves are. Other types are held by
        // pointer, which moves without failing. By default a 64-byte lambda can stay inline, while
        // a 72-byte one cannot.
        return sizeof(Stored) <= Size && alignof(Stored) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }

    template <class Stored>
    static Stored& Get(void* storage) {
        if constexpr (IsInline<Stored>()) {
            return *std::launder(static_cast<Stored*>(storage));
        } else {
            return **static_cast<Stored**>(storage);
        }
    }

    template <class Stored>
    static constexpr Operations OPERATIONS{
        .call = [](void* stored, Arguments&&... arguments) -> Result {
            return std::invoke(Get<Stored>(stored), std::forward<Arguments>(arguments)...);
        },
        .copy =
            [](void* to, const void* from) {
                const Stored& original = Get<Stored>(const_cast<void*>(from));
                if constexpr (IsInline<Stored>()) {
                    new (to) Stored(original);
                } else {
                    new (to) Stored*(new (Recycler::Take(sizeof(Stored))) Stored(original));
                }
            },
        .move =
            [](void* to, void* from) {
                if constexpr (IsInline<Stored>()) {
                    new (to) Stored(std::move(Get<Stored>(from)));
                    Get<Stored>(from).~Stored();
                } else {
                    // Only the pointer changes hands. The source buffer still holds it, so the
                    // caller must null the source's _operations, or the callable would be
                    // destroyed twice.
                    new (to) Stored*(*static_cast<Stored**>(from));
                }
            },
        .destroy =
            [](void* stored) {
                if constexpr (IsInline<Stored>()) {
                    Get<Stored>(stored).~Stored();
                } else {
                    Stored* held = *static_cast<Stored**>(stored);
                    held->~Stored();
                    Recycler::Give(held, sizeof(Stored));
                }
            },
    };

    void Reset() {
        // Cleared before the destroy call, so a destructor that reaches back to this object finds
        // it empty.
        if (const Operations* operations = std::exchange(_operations, nullptr)) operations->destroy(_storage);
    }

    alignas(std::max_align_t) std::byte _storage[Size];
    const Operations* _operations = nullptr;
};

} // namespace engine
