/*
 * Turns requests for a type into instances, which are made on demand and recorded in their
 * binding. A request goes through Find to Choose, which picks the binding, and then to Provide,
 * which reuses the instance or has Create make and inject it. What is not bound here is looked up
 * in the parent. Build injects the queued objects and makes the eager bindings, Initialize gathers
 * the objects with callbacks, and the tick functions and Dispose run over those lists and the
 * sub-containers.
 */
#include "engine/inject/container.h"

#include <ranges>

#include "engine/inject/context.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

const Binding::Contract* FindContract(const Binding& binding, TypeId type) {
    const auto found = std::ranges::find(binding.contracts, type, &Binding::Contract::type);
    return found == binding.contracts.end() ? nullptr : &*found;
}

// The id must match exactly, so a request without one does not find a binding that has one.
// Resolve passes no consumer and therefore never gets a binding limited by WhenInjectedInto.
bool Answers(const Binding& binding, const Container::Request& request) {
    const bool hasType =
        binding.hasContracts ? FindContract(binding, request.type) != nullptr : binding.type == request.type;
    return hasType && binding.id == request.id && (!binding.onlyFor || binding.onlyFor == request.consumer);
}

[[noreturn]] void Fail(std::string_view problem, const Container::Request& request) {
    throw std::logic_error(fmt::format("{} {}{}{}", problem, *request.type,
                                       request.id.empty() ? "" : fmt::format(" with id \"{}\"", request.id),
                                       request.consumer ? fmt::format(", which {} asks for", *request.consumer) : ""));
}

template <class Interface>
void CallEach(const std::vector<Ref<Interface>>& targets, void (Interface::*callback)()) {
    for (Interface* target : targets) {
        if (target) Guarded([=] { (target->*callback)(); });
    }
}

} // namespace

Container::Container(Container* parent, Transform* home, bool placesAtRoot)
    : _parent(parent), _home(home), _placesAtRoot(placesAtRoot) {
    // The container is a binding of its own, so whoever asks for a Container gets the nearest one.
    BindInstance(*this);
}

Container::~Container() {
    // Destroys from the back, since a vector promises no order of its own. Each object leaves the
    // list before its destructor runs, and the loop also catches objects added meanwhile.
    while (!_owned.empty()) {
        const auto last = std::move(_owned.back());
        _owned.pop_back();
    }
}

void Container::Inject(GameObject& object) {
    std::vector<Ref<Context>> contexts;
    InjectAll(Context::InjectablesOf(object), contexts);
    Context::InitializeAll(contexts);
}

void Container::Inject(Object& target) { InjectWith(target, nullptr, nullptr); }

void Container::QueueForInject(Object& target) { _queued.emplace_back(target); }

void Container::Build() {
    // Injecting can queue more objects or add bindings, which may reallocate the vectors, so both
    // loops go by index. Clearing the entry first keeps InjectIfQueued from injecting the same
    // target again.
    for (size_t index = 0; index < _queued.size(); ++index) {
        if (Object* target = std::exchange(_queued[index], nullptr)) Inject(*target);
    }
    _queued.clear();
    for (size_t index = 0; index < _bindings.size(); ++index) {
        Binding& binding = *_bindings[index];
        if (binding.isEager) Provide(binding, binding.type);
    }
}

template <class Interface>
std::vector<Ref<Interface>> Container::Own() {
    std::vector<Ref<Interface>> all;
    for (size_t index = 0; index < _bindings.size(); ++index) {
        Binding& binding = *_bindings[index];
        if (!FindContract(binding, TypeOf<Interface>())) continue;
        const Ref<Interface> found = Provide(binding, TypeOf<Interface>()).template As<Interface>();
        // Two bindings may lead to one object, which must get each callback only once.
        if (std::ranges::find(all, found) == all.end()) all.push_back(found);
    }
    return all;
}

void Container::Initialize() {
    if (_isInitialized) return;
    // All the lists are filled before the first callback, so the objects in them exist by then.
    // The lists are gathered only here, so a binding added later is not in them.
    const auto initializables = Own<IInitializable>();
    _tickables = Own<ITickable>();
    _fixedTickables = Own<IFixedTickable>();
    _lateTickables = Own<ILateTickable>();
    _disposables = Own<IDisposable>();
    _lateDisposables = Own<ILateDisposable>();
    _isInitialized = true;
    // A sub-container made during this loop is initialised by CreateInSubContainer, as the flag is
    // already set. The loop then reaches it again, and the check at the top makes that harmless.
    for (size_t index = 0; index < _subContainers.size(); ++index) _subContainers[index]->Initialize();
    CallEach(initializables, &IInitializable::Initialize);
}

void Container::Tick() {
    CallEach(_tickables, &ITickable::Tick);
    for (size_t index = 0; index < _subContainers.size(); ++index) _subContainers[index]->Tick();
}

void Container::FixedTick() {
    CallEach(_fixedTickables, &IFixedTickable::FixedTick);
    for (size_t index = 0; index < _subContainers.size(); ++index) _subContainers[index]->FixedTick();
}

void Container::LateTick() {
    CallEach(_lateTickables, &ILateTickable::LateTick);
    for (size_t index = 0; index < _subContainers.size(); ++index) _subContainers[index]->LateTick();
}

void Container::Dispose() {
    // Bindings A, B, C are disposed of as C, B, A. Sub-containers finish completely, late
    // callbacks included, before this container's late ones start. Emptying the lists means that a
    // second Dispose calls nobody twice.
    std::ranges::reverse(_disposables);
    std::ranges::reverse(_lateDisposables);
    CallEach(std::exchange(_disposables, {}), &IDisposable::Dispose);
    for (Container* inner : _subContainers | std::views::reverse) inner->Dispose();
    CallEach(std::exchange(_lateDisposables, {}), &ILateDisposable::LateDispose);
}

// Bindings live on the heap because a Binder and the Create functions hold references to them
// while the vector may grow.
Binding& Container::AddBinding(TypeId type) { return *_bindings.emplace_back(new Binding{type}); }

Resolved Container::Find(const Request& request, bool isRequired) {
    // Provide runs on the container that has the binding, so an instance bound in the parent gets
    // its dependencies from the parent, not from the asking child.
    if (Binding* binding = Choose(request)) return Provide(*binding, request.type);
    if (_parent) return _parent->Find(request, isRequired);
    if (isRequired) Fail("Nothing is bound as", request);
    return {};
}

std::vector<Resolved> Container::FindAll(const Request& request) {
    std::vector<Resolved> all;
    for (Container* container = this; container; container = container->_parent) {
        for (size_t index = 0; index < container->_bindings.size(); ++index) {
            Binding& binding = *container->_bindings[index];
            // Unlike Choose, this takes several matches without complaint, and it makes those
            // instances that do not exist yet.
            if (Answers(binding, request)) all.push_back(container->Provide(binding, request.type));
        }
    }
    return all;
}

/// A binding for this consumer alone wins over a general one.
Binding* Container::Choose(const Request& request) {
    Binding* chosen = nullptr;
    bool isAmbiguous = false;
    for (const auto& binding : _bindings) {
        if (!Answers(*binding, request) || (chosen && chosen->onlyFor && !binding->onlyFor)) continue;
        // Ambiguity is judged anew whenever a binding is taken. Two general bindings set the flag,
        // but a later one for this consumer clears it and wins; only two of equal standing at the
        // end fail.
        isAmbiguous = chosen && chosen->onlyFor == binding->onlyFor;
        chosen = binding.get();
    }
    if (isAmbiguous) Fail("More than one thing is bound as", request);
    return chosen;
}

Resolved Container::Provide(Binding& binding, TypeId contract) {
    const bool exists =
        binding.source == Binding::ESource::Instance || (binding.instance.pointer && !binding.isTransient);
    Resolved resolved = exists ? binding.instance : Create(binding);
    if (exists) InjectIfQueued(resolved.lifetime);
    // A destroyed instance gives an empty result and is not made again, because its pointer stays
    // recorded.
    if (!resolved.lifetime.IsAlive()) return {};
    // The recorded pointer is to the bound type, and a base may lie at another address, so it
    // needs the contract's own cast. Callers pass only a contract that the binding answers to.
    if (contract != binding.type) resolved.pointer = FindContract(binding, contract)->convert(resolved.pointer);
    return resolved;
}

// Each source records its instance before injecting it, which is what lets Construct functions form a cycle.
Resolved Container::Create(Binding& binding) {
    switch (binding.source) {
        case Binding::ESource::NewComponent: return CreateComponent(binding);
        case Binding::ESource::Template: return CreateFromTemplate(binding);
        case Binding::ESource::SubContainer: return CreateInSubContainer(binding);
        default: return CreateNew(binding);
    }
}

Resolved Container::CreateNew(Binding& binding) {
    if (!binding.construct) Fail("It takes an Object with a public constructor, or a source, to make", {binding.type});
    // If A's constructor needs B and B's needs A, the second request for A arrives before an
    // instance is recorded. The flag turns endless recursion into an error.
    if (binding.isConstructing) Fail("Constructors need each other in a circle through", {binding.type});
    Injection injection(*this, binding.type, &binding.arguments);
    binding.isConstructing = true;
    std::unique_ptr<Object> made;
    try {
        made.reset(binding.construct(injection));
    } catch (const std::logic_error& error) {
        binding.isConstructing = false;
        // Each level adds a line, so the final message lists the chain of types being made. The
        // flag is reset so that a later request can try again.
        throw std::logic_error(fmt::format("{}\n  while making {}", error.what(), *binding.type));
    } catch (...) {
        binding.isConstructing = false;
        throw;
    }
    binding.isConstructing = false;
    const Resolved instance = binding.instance = {binding.fromObject(*made), made->GetLifetime()};
    // Whatever the constructor asked for was added to _owned earlier, so it is destroyed after
    // this object.
    _owned.push_back(std::move(made));
    binding.callConstructs(instance.pointer, injection);
    return instance;
}

Resolved Container::CreateComponent(Binding& binding) {
    // "game::Player" gives "Player". Without a colon, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string_view className = binding.type->substr(binding.type->rfind(':') + 1);
    const std::string name(binding.objectName.empty() ? className : binding.objectName);
    GameObject& object =
        binding.object ? *binding.object : GameObject::Create(name, binding.parent ? binding.parent : HomePlacement());
    Component& component = object.AddHeldComponent(*binding.componentType);
    const Resolved instance = binding.instance = {binding.fromObject(component), component.GetLifetime()};
    InjectWith(component, binding.type, &binding.arguments);
    object.Release(component);
    return instance;
}

Resolved Container::CreateFromTemplate(Binding& binding) {
    GameObject& copy = binding.object->CopyHeld(binding.parent ? binding.parent : HomePlacement(binding.objectName));
    const auto components = copy.GetComponentsInChildren<Component>(EInactive::Include);
    // fromObject is a dynamic_cast, so the first component that is a T is taken, even on an
    // inactive object.
    const auto found = std::ranges::find_if(components, [&](Component* each) { return binding.fromObject(*each); });
    if (found == components.end())
        Fail(fmt::format("The template \"{}\" has no", binding.object->Name()), {binding.type});
    const Resolved instance = binding.instance = {binding.fromObject(**found), found->GetLifetime()};

    // Only this component gets the binding's arguments. Injecting it first marks it as injected,
    // so InjectAll passes over it.
    if (!binding.arguments.empty()) InjectWith(**found, binding.type, &binding.arguments);
    std::vector<Ref<Context>> contexts;
    InjectAll(Context::InjectablesOf(copy), contexts);
    copy.Release();
    Context::InitializeAll(contexts);
    return instance;
}

Resolved Container::CreateInSubContainer(Binding& binding) {
    auto& inner =
        static_cast<Container&>(*_owned.emplace_back(std::make_unique<Container>(this, _home, _placesAtRoot)));
    _subContainers.push_back(&inner);
    binding.installSubContainer(inner);
    // Choose looks in the inner container alone. Find would climb to this container and come back
    // to the same binding without end.
    Binding* exposed = inner.Choose({binding.type});
    if (!exposed) Fail("The sub-container does not bind", {binding.type});
    const Resolved instance = binding.instance = inner.Provide(*exposed, binding.type);
    inner.Build();
    // Before this container is initialised, its own Initialize takes care of the new one.
    if (_isInitialized) inner.Initialize();
    return instance;
}

void Container::InjectWith(Object& target, TypeId consumer, const std::vector<Argument>* arguments) {
    auto* component = dynamic_cast<Component*>(&target);
    // The mark is set before injecting, so a component is injected once even if its dependencies
    // lead back to it. Other objects carry no mark and are injected on each call.
    if (component && std::exchange(component->_isInjected, true)) return;
    const TypeInfo& type = component ? component->Type() : TypeRegistry::Get(typeid(target));
    Injection injection(*this, consumer ? consumer : type.tag, arguments);
    type.inject(target, injection);
}

void Container::InjectIfQueued(Lifetime lifetime) {
    const auto found = std::ranges::find(_queued, lifetime, &Ref<Object>::GetLifetime);
    if (found == _queued.end()) return;
    // The entry is nulled rather than erased, because Build may be walking the queue by index.
    if (Object* target = std::exchange(*found, nullptr)) Inject(*target);
}

void Container::InjectAll(const std::vector<Ref<Component>>& components, std::vector<Ref<Context>>& contexts) {
    for (Component* component : components) {
        if (auto* context = dynamic_cast<ObjectContext*>(component)) {
            context->Install(*this, contexts);
        } else if (component) {
            Inject(*component);
        }
    }
}

GameObject& Container::InstantiateObject(const GameObject& original, Placement placement) {
    if (!placement.parent && _home) placement.scene = &_home->GetObject().GetScene();
    GameObject& copy = original.CopyHeld(placement);
    std::vector<Ref<Context>> contexts;
    try {
        InjectAll(Context::InjectablesOf(copy), contexts);
    } catch (...) {
        // A copy whose injection fails is destroyed before the error goes on to the caller.
        copy.Destroy();
        throw;
    }
    copy.Release();
    Context::InitializeAll(contexts);
    return copy;
}

Placement Container::HomePlacement(const std::string& group) {
    Scene& scene = _home ? _home->GetObject().GetScene() : Scenes::Active();
    const Placement home = _home && !_placesAtRoot ? Placement(_home) : scene.AsPlacement();
    if (group.empty()) return home;
    // Only direct children, or the scene's roots, are searched. The first request for a group
    // creates it, and later ones find it by name.
    for (Transform* candidate : home.parent ? home.parent->Children() : scene.Roots()) {
        if (candidate->GetObject().Name() == group) return candidate;
    }
    return GameObject::Create(group, home).GetTransform();
}

} // namespace engine
