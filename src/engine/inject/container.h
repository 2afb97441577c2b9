#pragma once

#include <memory>
#include <vector>

#include "engine/inject/binding.h"
#include "engine/inject/installer.h"

namespace engine {

class Context;

/// Makes, wires and owns the long-lived objects of one context. What it lacks it asks its parent for.
class Container final : public Object {
public:
    struct Request {
        TypeId type;
        std::string_view id;
        TypeId consumer;
    };

    /// New objects go under `home`, or to the root of its scene when `placesAtRoot`.
    explicit Container(Container* parent = nullptr, Transform* home = nullptr, bool placesAtRoot = false);
    ~Container() override;

    template <class T>
    Binder<T> Bind() {
        Binding& binding = AddBinding(TypeOf<T>());
        binding.fromObject = [](Object& object) -> void* { return dynamic_cast<T*>(&object); };
        if constexpr (!std::is_base_of_v<Component, T> && Injection::CanMake<T>()) {
            binding.construct = [](Injection& injection) -> Object* { return injection.New<T>(); };
            binding.callConstructs = [](void* instance, Injection& injection) {
                injection.CallConstructs(*static_cast<T*>(instance));
            };
        }
        return Binder<T>(binding);
    }

    template <class T>
    Binder<T> BindInstance(Ref<T> instance) {
        return Binder<T>(AddBinding(TypeOf<T>())).FromInstance(instance);
    }
    /// An object is referred to; a record is copied into the container.
    template <class T>
        requires(!IS_A<T, Ref> && !std::is_pointer_v<T>)
    Binder<T> BindInstance(const T& instance) {
        const Argument argument = Argument::From(instance);
        Binding& binding = AddBinding(TypeOf<T>());
        binding.instanceStorage = argument.storage;
        return Binder<T>(binding).FromInstance(argument.value.As<T>());
    }

    template <class T, class... Arguments>
    void Install(Arguments&&... arguments) {
        Make<T>(std::forward<Arguments>(arguments)...).InstallBindings(*this);
    }

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *Find({TypeOf<T>(), id, nullptr}, true).template As<T>();
    }
    template <class T>
    Ref<T> TryResolve(std::string_view id = {}) {
        return Find({TypeOf<T>(), id, nullptr}, false).template As<T>();
    }
    /// In binding order, this container's before its parent's.
    template <class T>
    std::vector<Ref<T>> ResolveAll() {
        std::vector<Ref<T>> all;
        for (const Resolved& each : FindAll({TypeOf<T>(), {}, nullptr})) all.push_back(each.As<T>());
        return all;
    }

    /// A new, injected T that belongs to the caller and gets no callbacks.
    template <class T, class... Arguments>
    std::unique_ptr<T> New(Arguments&&... arguments) {
        const std::vector<Argument> given{Argument::From(std::forward<Arguments>(arguments))...};
        _keptArguments.insert(_keptArguments.end(), given.begin(), given.end());
        Injection injection(*this, TypeOf<T>(), &given);
        std::unique_ptr<T> made(injection.New<T>());
        injection.CallConstructs(*made);
        return made;
    }
    /// The same, belonging to the container.
    template <class T, class... Arguments>
    T& Make(Arguments&&... arguments) {
        return static_cast<T&>(*_owned.emplace_back(New<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Copies a template, then injects, creates and enables it and initialises its contexts, all inside the call.
    template <class T>
    T& Instantiate(const T& original, const Placement& placement = {}) {
        return *PartOf<T>(InstantiateObject(ObjectOf(original), placement));
    }
    /// Injects the components on and below the object, and installs and initialises their contexts. Never twice.
    void Inject(GameObject& object);
    /// Calls the Construct functions of a registered class.
    void Inject(Object& target);
    /// Injects it once the installers have run, or as soon as it is resolved.
    void QueueForInject(Object& target);

    Container* Parent() const { return _parent; }

    // The life of a container, driven by its context.
    void Build();
    void Initialize();
    void Tick();
    void FixedTick();
    void LateTick();
    void Dispose();

private:
    friend class Context;
    friend class Injection;

    Binding& AddBinding(TypeId type);
    Resolved Find(const Request& request, bool isRequired);
    std::vector<Resolved> FindAll(const Request& request);
    Binding* Choose(const Request& request);
    Resolved Provide(Binding& binding, TypeId contract);
    Resolved Create(Binding& binding);
    Resolved CreateNew(Binding& binding);
    Resolved CreateComponent(Binding& binding);
    Resolved CreateFromTemplate(Binding& binding);
    Resolved CreateInSubContainer(Binding& binding);
    template <class Interface>
    std::vector<Ref<Interface>> Own();

    void InjectWith(Object& target, TypeId consumer, const std::vector<Argument>* arguments);
    void InjectIfQueued(Lifetime lifetime);
    void InjectAll(const std::vector<Ref<Component>>& components, std::vector<Ref<Context>>& contexts);
    GameObject& InstantiateObject(const GameObject& original, Placement placement);
    Placement HomePlacement(const std::string& group = {});

    Ref<Container> _parent;
    Ref<Transform> _home;
    bool _placesAtRoot;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::vector<Ref<Object>> _queued;
    std::vector<Argument> _keptArguments;
    /// In the order of their making, and destroyed in reverse.
    std::vector<std::unique_ptr<Object>> _owned;
    std::vector<Container*> _subContainers;
    std::vector<Ref<ITickable>> _tickables;
    std::vector<Ref<IFixedTickable>> _fixedTickables;
    std::vector<Ref<ILateTickable>> _lateTickables;
    std::vector<Ref<IDisposable>> _disposables;
    std::vector<Ref<ILateDisposable>> _lateDisposables;
    bool _isInitialized = false;
};

} // namespace engine
