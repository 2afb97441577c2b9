#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/type_id.h"

namespace engine {

/// Tells whether an Object still exists. Trivially copyable; main thread only.
class Lifetime {
public:
    /// For things that belong to no object.
    static Lifetime Forever() { return {&NEVER_CHANGES, 0}; }

    Lifetime() = default;

    bool IsAlive() const { return *_cell == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    static constexpr uint32_t NEVER_CHANGES = 0;

    Lifetime(const uint32_t* cell, uint32_t generation) : _cell(cell), _generation(generation) {}

    const uint32_t* _cell = &NEVER_CHANGES;
    uint32_t _generation = 1;
};

/// Base of everything that can be the target of a Ref, receive events or own routines. Interfaces do not derive from
/// it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Lifetime GetLifetime() const { return {_cell, *_cell}; }

private:
    uint32_t* _cell;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

/// The lifetime of an Object, also when it is only known by one of its interfaces.
template <class T>
Lifetime LifetimeOf(const T* target) {
    if (!target) return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object*>(target)->GetLifetime();
    } else {
        return dynamic_cast<const Object&>(*target).GetLifetime();
    }
}

/// A weak pointer: it converts to null once its target is gone, and using it then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, Lifetime lifetime) : _target(target), _lifetime(lifetime) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(LifetimeOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowEmptyRef(TypeName<T>());
        return target;
    }

    /// The same target as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), _lifetime};
    }

    Lifetime GetLifetime() const { return _lifetime; }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

} // namespace engine
