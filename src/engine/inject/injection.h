#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ref.h"

namespace engine {

class Container;

/// A resolved dependency, whatever its type.
struct Resolved {
    void* pointer = nullptr;
    Lifetime lifetime;

    template <class T>
    Ref<T> As() const {
        return {static_cast<T*>(pointer), lifetime};
    }
};

/// An extra argument of a binding. Objects are passed by reference; anything else is copied.
struct Argument {
    template <class T>
    static Argument From(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (IS_A<Plain, Ref>) {
            return Referring(value.Get(), value.GetLifetime());
        } else if constexpr (std::is_convertible_v<T, const char*>) {
            return From(std::string(value));
        } else if constexpr (std::is_pointer_v<Plain>) {
            return Referring(value, LifetimeOf(value));
        } else if constexpr (std::is_base_of_v<Object, Plain> || std::is_abstract_v<Plain>) {
            return From(&value);
        } else {
            std::shared_ptr<void> copy(
                static_cast<void*>(new Plain(std::forward<T>(value))),
                +[](void* stored) { delete static_cast<Plain*>(stored); });
            return {TypeOf<Plain>(), {copy.get(), Lifetime::Forever()}, copy};
        }
    }

    template <class T>
    static Argument Referring(T* target, Lifetime lifetime) {
        return {TypeOf<T>(), {const_cast<std::remove_const_t<T>*>(target), lifetime}};
    }

    TypeId type;
    Resolved value;
    std::shared_ptr<void> storage;
};

template <size_t SIZE>
struct BindingId {
    constexpr BindingId(const char (&id)[SIZE]) { std::copy_n(id, SIZE, text); }
    char text[SIZE];
};

/// A parameter that asks for the binding made WithId: `Named<Storage, "ads"> storage`.
template <class T, BindingId ID>
struct Named : Ref<T> {
    static constexpr std::string_view BINDING_ID = ID.text;
};

/// Fills the parameters of one class's constructor and Construct functions. `T&`, `Ref<T>` and values are required,
/// `T*` is optional, and `std::vector<Ref<T>>` takes every binding of T. Extra arguments come first, in their order.
class Injection {
public:
    Injection(Container& container, TypeId consumer, const std::vector<Argument>* arguments = nullptr)
        : _container(container), _consumer(consumer), _arguments(arguments) {}

    template <class T>
    T* New() {
        return NewFrom<T>(std::make_index_sequence<CountParameters<T>()>{});
    }

    /// Those of the described bases first.
    template <class T>
    void CallConstructs(T& target) {
        ForEachBase<T>([&]<class Base>(std::type_identity<Base>) { CallConstructs<Base>(target); });
        if constexpr (requires { &T::Construct; }) {
            if constexpr (Described<T>) {
                if constexpr (IsOwn<T>(decltype(&T::Construct){})) CallConstruct(target, &T::Construct);
            } else {
                CallConstruct(target, &T::Construct);
            }
        }
    }

    /// Whether New can make a T.
    template <class T>
    static constexpr bool CanMake() {
        if constexpr (std::is_abstract_v<T> || !std::is_base_of_v<Object, T>) {
            return false;
        } else {
            return CountParameters<T>() < TOO_MANY_PARAMETERS;
        }
    }

private:
    static constexpr size_t TOO_MANY_PARAMETERS = 24;

    /// Converts to whatever a constructor of Class asks for.
    template <class Class>
    struct Parameter {
        template <class T>
            requires(!std::is_same_v<std::remove_cv_t<T>, Class>)
        operator T&() const {
            return injection.Get<std::remove_cv_t<T>>();
        }
        Injection& injection;
    };

    template <class T, size_t>
    using ParameterAt = Parameter<T>;

    template <class T, size_t... INDICES>
    static constexpr bool Takes(std::index_sequence<INDICES...>) {
        return std::is_constructible_v<T, ParameterAt<T, INDICES>...>;
    }

    template <class T, size_t COUNT = 0>
    static constexpr size_t CountParameters() {
        if constexpr (COUNT == TOO_MANY_PARAMETERS || Takes<T>(std::make_index_sequence<COUNT>{})) {
            return COUNT;
        } else {
            return CountParameters<T, COUNT + 1>();
        }
    }

    template <class T, size_t... INDICES>
    T* NewFrom(std::index_sequence<INDICES...>) {
        return new T{ParameterAt<T, INDICES>{*this}...};
    }

    template <class T, class Class, class... Parameters>
    static constexpr bool IsOwn(void (Class::*)(Parameters...)) {
        return std::is_same_v<T, Class>;
    }

    template <class T, class Class, class... Parameters>
    void CallConstruct(T& target, void (Class::*construct)(Parameters...)) {
        (target.*construct)(Get<std::remove_cvref_t<Parameters>>()...);
    }

    template <class T>
    T& Get() {
        if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_pointer_t<T>;
            return Keep<T>(Find(TypeOf<Target>(), {}, false).template As<Target>().Get());
        } else {
            return GetRequired(static_cast<T*>(nullptr));
        }
    }

    template <class T>
    T& GetRequired(T*) {
        return *Find(TypeOf<T>(), {}, true).template As<T>();
    }
    template <class T>
    Ref<T>& GetRequired(Ref<T>*) {
        return Keep(Find(TypeOf<T>(), {}, true).template As<T>());
    }
    template <class T, BindingId ID>
    Named<T, ID>& GetRequired(Named<T, ID>*) {
        return Keep(Named<T, ID>{Find(TypeOf<T>(), Named<T, ID>::BINDING_ID, true).template As<T>()});
    }
    template <class T>
    std::vector<Ref<T>>& GetRequired(std::vector<Ref<T>>*) {
        if (const Argument* given = TakeArgument(TypeOf<std::vector<Ref<T>>>())) {
            return *static_cast<std::vector<Ref<T>>*>(given->value.pointer);
        }
        std::vector<Ref<T>> all;
        for (const Resolved& each : FindAll(TypeOf<T>())) all.push_back(each.As<T>());
        return Keep(std::move(all));
    }

    template <class T>
    T& Keep(T value) {
        T* kept = new T(std::move(value));
        _temporaries.emplace_back(kept, [](void* stored) { delete static_cast<T*>(stored); });
        return *kept;
    }

    const Argument* TakeArgument(TypeId type);
    Resolved Find(TypeId type, std::string_view id, bool isRequired);
    std::vector<Resolved> FindAll(TypeId type);

    Container& _container;
    TypeId _consumer;
    const std::vector<Argument>* _arguments;
    uint64_t _takenArguments = 0;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _temporaries;
};

} // namespace engine
