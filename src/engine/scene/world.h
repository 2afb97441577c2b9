#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

/// Keeps every object in memory and makes the per-frame calls to their components. Only the engine uses it.
class World {
public:
    static World& Get();

    void StartNewComponents();
    void PhysicsStep() { Tick(Component::PhysicsStep, &Component::OnPhysicsStep); }
    void Update() { Tick(Component::Update, &Component::OnUpdate); }
    void LateUpdate() { Tick(Component::LateUpdate, &Component::OnLateUpdate); }
    void FreeDestroyed();

    void SendFocus(bool hasFocus);
    void SendPause(bool isPaused);
    void SendQuit();

    size_t ObjectCount() const { return _objects.size(); }

private:
    friend class Component;
    friend class GameObject;

    GameObject& NewObject(std::string name, Scene& scene);
    void Schedule(Component& component);
    void Unschedule(Component& component);
    void FreeLater(GameObject& object) { _doomedObjects.push_back(object); }
    void FreeLater(Component& component) { _doomedComponents.push_back(component); }

    void Tick(Component::ETick tick, void (Component::*callback)());
    template <class Function>
    void Broadcast(Function function);
    void NotifyDestroyed(GameObject& object);
    void NotifyDestroyed(Component& component);
    void Free(GameObject& object);
    void Free(Component& component);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Ref<Component>> _starting;
    /// In the order of enabling. Leaving makes a gap, which the next walk closes.
    std::array<std::vector<Component*>, Component::TickCount> _ticking;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    int _lastInstanceId = 0;
};

} // namespace engine
