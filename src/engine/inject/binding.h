#pragma once

#include <functional>

#include "engine/assets/assets.h"
#include "engine/inject/injection.h"
#include "engine/inject/lifecycle.h"

namespace engine {

/// One entry of a container: what it answers to, and where its instance comes from.
struct Binding {
    struct Contract {
        TypeId type;
        void* (*convert)(void* instance);
    };

    enum class ESource { New, Instance, NewComponent, Template, SubContainer };

    TypeId type;
    std::vector<Contract> contracts;
    /// Until contracts are named, the binding answers to its own type.
    bool hasContracts = false;
    std::string id;
    TypeId onlyFor = nullptr;
    std::vector<Argument> arguments;
    bool isEager = false;
    bool isTransient = false;

    ESource source = ESource::New;
    Object* (*construct)(Injection& injection) = nullptr;
    void (*callConstructs)(void* instance, Injection& injection) = nullptr;
    void* (*fromObject)(Object& object) = nullptr;
    const std::type_info* componentType = nullptr;
    std::function<void(Container&)> installSubContainer;
    /// The template to copy, or the object to put a new component on.
    Ref<GameObject> object;
    /// Of the new object, or of the group that the template's copy goes under.
    std::string objectName;
    Ref<Transform> parent;

    Resolved instance;
    std::shared_ptr<void> instanceStorage;
    bool isConstructing = false;
};

/// Describes a binding. Unless told otherwise it is one new T, made on first demand and known as T.
template <class T>
class Binder {
public:
    explicit Binder(Binding& binding) : _binding(binding) {}

    template <class... Contracts>
    Binder& As() {
        (Add<Contracts>(), ...);
        return Set(_binding.hasContracts, true);
    }
    Binder& AsSelf() { return As<T>(); }
    /// The container's callbacks that T has, and the interfaces among its described bases.
    Binder& AsInterfaces() {
        AddIfDerived<IInitializable, ITickable, IFixedTickable, ILateTickable, IDisposable, ILateDisposable>();
        AddInterfacesOf<T>();
        return As<>();
    }
    Binder& AsInterfacesAndSelf() { return AsInterfaces().AsSelf(); }

    /// Extra arguments, matched to parameters by their exact type.
    template <class... Arguments>
    Binder& With(Arguments&&... arguments) {
        (_binding.arguments.push_back(Argument::From(std::forward<Arguments>(arguments))), ...);
        return *this;
    }
    Binder& WithId(std::string id) { return Set(_binding.id, std::move(id)); }
    template <class Consumer>
    Binder& WhenInjectedInto() {
        return Set(_binding.onlyFor, TypeOf<Consumer>());
    }
    Binder& Eager() { return Set(_binding.isEager, true); }
    /// A new instance for each consumer.
    Binder& Transient() { return Set(_binding.isTransient, true); }

    /// Something that exists already. It is not injected unless it is under the context or queued.
    Binder& FromInstance(Ref<T> instance) {
        _binding.instance = {instance.Get(), instance.GetLifetime()};
        return From(Binding::ESource::Instance);
    }
    /// The container keeps the copy of the config.
    Binder& FromCopyOf(const T& original) {
        const std::shared_ptr<Asset> copy = Assets::Copy(original);
        _binding.instanceStorage = copy;
        return FromInstance(static_cast<T&>(*copy));
    }
    /// A new component on a new object, which is named after the class unless a name is given.
    Binder& OnNewObject(std::string name = {}) {
        _binding.componentType = &typeid(T);
        return Set(_binding.objectName, std::move(name)).From(Binding::ESource::NewComponent);
    }
    Binder& OnObject(GameObject& object) { return OnNewObject().Set(_binding.object, object); }
    /// The T in a new copy of the template, placed under the context's object named `group`, made when missing.
    template <class Part>
    Binder& FromTemplate(const Ref<Part>& original, std::string group = {}) {
        _binding.object = ObjectOf(*original);
        return Set(_binding.objectName, std::move(group)).From(Binding::ESource::Template);
    }
    Binder& Under(Transform& parent) { return Set(_binding.parent, parent); }
    /// The T that `install` binds in a container of its own, which gets its callbacks along with this one.
    Binder& FromSubContainer(std::function<void(Container&)> install) {
        return Set(_binding.installSubContainer, std::move(install)).From(Binding::ESource::SubContainer);
    }

private:
    template <class Field, class Value>
    Binder& Set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return *this;
    }
    Binder& From(Binding::ESource source) { return Set(_binding.source, source); }

    template <class Contract>
    void Add() {
        const auto convert = [](void* instance) -> void* { return static_cast<Contract*>(static_cast<T*>(instance)); };
        _binding.contracts.push_back({TypeOf<Contract>(), convert});
    }

    template <class... Interfaces>
    void AddIfDerived() {
        const auto add = [this]<class Interface>(std::type_identity<Interface>) {
            if constexpr (std::is_base_of_v<Interface, T>) Add<Interface>();
        };
        (add(std::type_identity<Interfaces>{}), ...);
    }

    template <class Class>
    void AddInterfacesOf() {
        ForEachBase<Class>([this]<class Base>(std::type_identity<Base>) {
            if constexpr (!std::is_base_of_v<Object, Base>) Add<Base>();
            AddInterfacesOf<Base>();
        });
    }

    Binding& _binding;
};

} // namespace engine
