#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

/// Where a new object goes. Without a pose it keeps its template's, in the parent's space.
struct Placement {
    Placement(Transform* parent = nullptr) : parent(parent) {}
    Placement(Transform& parent) : parent(&parent) {}
    Placement(Ref<Transform> parent) : parent(parent) {}
    Placement(Vector3 position, Quaternion rotation, Transform* parent = nullptr)
        : parent(parent), pose(Pose{position, rotation}) {}

    Transform* parent;
    std::optional<Pose> pose;
    /// For an object without a parent; the active scene when unset.
    Scene* scene = nullptr;
};

/// A named node of a scene that carries components.
class GameObject final : public Object, public ComponentSearch {
public:
    static GameObject& Create(std::string name, const Placement& placement = {});
    /// How many trees have been copied since the process began, for tools that watch what a frame does.
    static int64_t CopyCount();
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, for messages.
    std::string Path() const;
    int InstanceId() const { return _instanceId; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    /// Makes this a root of the scene.
    void MoveToScene(Scene& scene);
    /// A template's objects can be read and copied, but are never active.
    bool IsTemplate() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Deactivates at once, and frees the object with its children at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    bool IsDestroyed() const { return _isDestroyed; }

    template <class T>
    T& AddComponent() {
        Component& component = AddHeldComponent(typeid(T));
        Release(component);
        return static_cast<T&>(component);
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // A held component gets no callback until it is released, which leaves time to fill and inject it.
    Component& AddHeldComponent(const std::type_info& type);
    Component& AddHeldComponent(const TypeInfo& type);
    GameObject& CopyHeld(const Placement& placement) const;
    void Release(Component& component);
    /// Releases all components here and below: every OnCreate, then every OnEnable.
    void Release();

private:
    friend class Transform;
    friend class World;

    GameObject(std::string name, Scene& scene, int instanceId);

    template <class Function>
    void ForEachInTree(Function&& function);
    void UpdateActiveState();
    void UpdateActiveFlags();
    void RunDueCallbacks();
    void OnReparented();
    void NotifyMoved();

    std::string _name;
    Scene* _scene;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    int _instanceId;
    int _layer = 0;
    size_t _worldSlot = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isDestroyed = false;
};

template <class Function>
void GameObject::ForEachInTree(Function&& function) {
    function(*this);
    for (size_t index = 0; index < _transform._children.size(); ++index) {
        _transform._children[index]->_object.ForEachInTree(function);
    }
}

/// The object itself, or the component of it that T names.
template <class T>
Ref<T> PartOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return object.GetTransform();
    } else {
        return object.GetComponent<T>();
    }
}

inline GameObject& ObjectOf(const GameObject& object) { return const_cast<GameObject&>(object); }
inline GameObject& ObjectOf(const Transform& transform) { return transform.GetObject(); }
inline GameObject& ObjectOf(const Component& component) { return component.GetObject(); }

/// A plain copy of a template or a live object, created and enabled but not injected. Authored fields are copied, and
/// references among them follow the copy.
template <class T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    GameObject& copy = ObjectOf(original).CopyHeld(placement);
    copy.Release();
    return *PartOf<T>(copy);
}

} // namespace engine
