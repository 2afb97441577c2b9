/*
 * Creates, copies, switches and destroys objects, and tells their components. A change of activity
 * first updates the flags of the whole subtree and only then runs callbacks, so that these see a
 * consistent tree. Added and copied components are held, without callbacks, until Release, which
 * leaves time to fill their fields. Destroyed objects go inactive at once and are handed to the
 * world to be freed later.
 */
#include "engine/scene/game_object.h"

#include "engine/assets/registered_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Counts calls to CopyHeld and not objects: a tree of five adds one.
int64_t copyCount = 0;

/// Snapshots of the components that a change concerns, stacked because callbacks make further changes.
struct ComponentSnapshots {
    std::vector<Component*> stack;
};

/// The components of the object, and of those below it that follow its active state.
void GatherFollowers(const GameObject& object, std::vector<Component*>& components) {
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (const Transform* child : object.GetTransform().Children()) {
        const GameObject& below = child->GetObject();
        if (below.IsActiveSelf() && !below.IsDestroyed()) GatherFollowers(below, components);
    }
}

Routine DestroyRoutine(GameObject& object, float seconds) {
    co_await Seconds(seconds);
    object.Destroy();
}

GameObject& CopyTree(const GameObject& original, const Placement& placement, CopyMap& copies) {
    // Listed before the copy is made. When an object is copied beneath itself, the copy joins its
    // children and would otherwise be copied in turn.
    const std::vector<Transform*> children = original.GetTransform().Children();
    GameObject& copy = GameObject::Create(original.Name(), placement);
    const Transform& source = original.GetTransform();
    copy.GetTransform().SetLocalPose(source.LocalPosition(), source.LocalRotation());
    copy.GetTransform().SetLocalScale(source.LocalScale());
    copy.SetLayer(original.GetLayer());
    copy.SetActive(original.IsActiveSelf());
    copies.Add(original, copy);
    copies.Add(source, copy.GetTransform());
    for (const auto& component : original.Components()) {
        if (!component->IsDestroyed()) copies.AddComponent(*component, copy.AddHeldComponent(component->Type()));
    }
    for (const Transform* child : children) {
        if (!child->GetObject().IsDestroyed()) CopyTree(child->GetObject(), copy.GetTransform(), copies);
    }
    return copy;
}

} // namespace

GameObject& GameObject::Create(std::string name, const Placement& placement) {
    Transform* parent = placement.parent;
    // A parent decides the scene, even if the placement names another.
    Scene& scene = parent ? parent->GetObject().GetScene() : placement.scene ? *placement.scene : Scenes::Active();
    GameObject& object = World::Get().NewObject(std::move(name), scene);
    object._transform._parent = parent;
    // Needs _parent to be set, since that decides which list the siblings are in.
    object._transform.Siblings().push_back(&object._transform);
    object.UpdateActiveFlags();
    if (placement.pose) object._transform.SetPose(placement.pose->position, placement.pose->rotation);
    return object;
}

GameObject::GameObject(std::string name, Scene& scene, int instanceId)
    : _name(std::move(name)), _scene(&scene), _transform(*this), _instanceId(instanceId) {
    _searched = this;
}

GameObject::~GameObject() {
    while (!_components.empty()) {
        // Last added, first destroyed. Each leaves the list before its destructor runs, so nothing
        // can find it there half destroyed.
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
}

std::string GameObject::Path() const {
    return _transform._parent ? _transform._parent->_object.Path() + "/" + _name : _name;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::COUNT) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    if (std::exchange(_layer, layer) == layer) return;
    for (const auto& component : _components) {
        if (component->_isCreated) component->OnLayerChanged();
    }
}

void GameObject::SetLayerWithChildren(int layer) {
    ForEachInTree([layer](GameObject& object) { object.SetLayer(layer); });
}

void GameObject::MoveToScene(Scene& scene) {
    _transform.SetParent(nullptr);
    // The siblings of a root belong to its scene, so it must leave the old list before _scene
    // changes and join the new one after.
    std::erase(_transform.Siblings(), &_transform);
    ForEachInTree([&](GameObject& object) { object._scene = &scene; });
    _transform.Siblings().push_back(&_transform);
}

bool GameObject::IsTemplate() const { return _scene->HoldsTemplates(); }

void GameObject::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) != isActive) UpdateActiveState();
}

// A second call does nothing. The flag makes UpdateActiveState find the object inactive, which
// disables the components here and in the active branches below.
void GameObject::Destroy() {
    if (std::exchange(_isDestroyed, true)) return;
    World::Get().FreeLater(*this);
    UpdateActiveState();
}

void GameObject::DestroyAfter(float seconds) { Routines::Start(DestroyRoutine(*this, seconds)); }

Component& GameObject::AddHeldComponent(const std::type_info& type) {
    return AddHeldComponent(TypeRegistry::Get(type));
}

Component& GameObject::AddHeldComponent(const TypeInfo& type) {
    if (!type.isComponent || !type.create) {
        throw std::invalid_argument(fmt::format("{} is not a component that can be made", type.name));
    }
    // The component's object is filled in only after its constructor has run, which is why the
    // constructor cannot use it.
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create()));
    component._searched = this;
    component._transform = &_transform;
    component._type = &type;
    NoteMade(type);
    return component;
}

int64_t GameObject::CopyCount() { return copyCount; }

GameObject& GameObject::CopyHeld(const Placement& placement) const {
    ++copyCount;
    CopyMap copies;
    GameObject& copy = CopyTree(*this, placement, copies);
    // Waits until the whole tree is copied, so that a field referring to another part of it can be
    // given the copy of that part.
    copies.CopyFields();
    copy._name += "(Clone)";
    // Set again because CopyTree has replaced the pose from Create with the original's local one.
    if (placement.pose) copy._transform.SetPose(placement.pose->position, placement.pose->rotation);
    return copy;
}

void GameObject::Release(Component& component) {
    component._isHeld = false;
    // Creation comes first: EnableOrDisable does nothing for a component that is not yet created.
    component.CreateIfDue();
    component.EnableOrDisable();
}

// All holds are lifted before the first callback, so one that activates another part of the tree
// finds its components ready. In an inactive tree nothing runs until it is activated.
void GameObject::Release() {
    ForEachInTree([](GameObject& object) {
        for (const auto& component : object._components) component->_isHeld = false;
    });
    if (_isActiveInHierarchy) RunDueCallbacks();
}

void GameObject::UpdateActiveState() {
    const bool wasActive = _isActiveInHierarchy;
    UpdateActiveFlags();
    if (wasActive != _isActiveInHierarchy) RunDueCallbacks();
}

// Calls no components. An object is active when its parent is, it is switched on and it is not
// destroyed; a root needs a scene that does not hold templates. If the flag stays the same the
// children are not visited, since they depend on nothing else above them.
void GameObject::UpdateActiveFlags() {
    const Transform* parent = _transform._parent;
    const bool isAllowed = parent ? parent->_object._isActiveInHierarchy : !IsTemplate();
    const bool isActive = isAllowed && _isActiveSelf && !_isDestroyed;
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
    for (Transform* child : _transform._children) child->_object.UpdateActiveFlags();
}

// Every OnCreate that is due in the tree runs before the first OnEnable, so components can rely on
// each other's creation. Callbacks may change the tree again and nest here: with an outer snapshot
// in slots 0 to 2, the inner one starts at 3 and cuts the stack back to 3. The loops use indices
// because such growth can move the vector.
void GameObject::RunDueCallbacks() {
    std::vector<Component*>& stack = Global<ComponentSnapshots>().stack;
    const size_t first = stack.size();
    GatherFollowers(*this, stack);
    const size_t end = stack.size();
    for (size_t index = first; index < end; ++index) {
        if (!stack[index]->GetObject()._isActiveInHierarchy) {
            stack[index]->StopAllRoutines();
            if (stack[index]->_isCreated) Guarded([&] { stack[index]->OnDeactivated(); });
        }
        stack[index]->CreateIfDue();
    }
    for (size_t index = first; index < end; ++index) stack[index]->EnableOrDisable();
    stack.resize(first);
}

void GameObject::OnReparented() {
    GameObject* parent = _transform._parent ? &_transform._parent->_object : nullptr;
    // An OnDestroy may move things out of, or into, a tree that has already been told of its end.
    if (_isDestroyed) World::Get().FreeLater(*this);
    if (parent && parent->_isDestroyed) World::Get().FreeLater(*parent);

    Scene* scene = parent ? parent->_scene : _scene;
    // The scene has to be right before the active state is worked out, which for a root depends on
    // whether its scene holds templates.
    ForEachInTree([scene](GameObject& object) { object._scene = scene; });
    UpdateActiveState();
    ForEachInTree([](GameObject& object) {
        // By index, as a callback may add components and so move the vector.
        for (size_t index = 0; index < object._components.size(); ++index) {
            Component& component = *object._components[index];
            if (component._isCreated) Guarded([&] { component.OnParentChanged(); });
        }
    });
}

void GameObject::NotifyMoved() {
    for (const auto& component : _components) {
        if (component->_isLive) component->OnMoved();
    }
}

} // namespace engine
