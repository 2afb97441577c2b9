#pragma once

#include <array>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/routine.h"
#include "engine/scene/component_search.h"

namespace engine {

class Transform;
struct TypeInfo;

/// A behaviour on an object. Its object is not known in the constructor: use OnCreate.
class Component : public Object, public ComponentSearch {
public:
    GameObject& GetObject() const { return *_searched; }
    Transform& GetTransform() const { return *_transform; }
    const std::string& Name() const;
    const TypeInfo& Type() const { return *_type; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Takes this component off its object: disabled at once, freed at the end of the frame.
    void DestroyComponent();
    bool IsDestroyed() const { return _isDestroyed; }

    /// The routine ends when the object is deactivated or destroyed. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Rules for --check-content, written with Require.
    virtual void Validate() const {}

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// The object has become inactive; a disabled component hears it too.
    virtual void OnDeactivated() {}
    /// Only after OnCreate, at the end of the frame, while everything destroyed with it still exists.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool) {}
    virtual void OnPause(bool) {}
    virtual void OnQuit() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    /// See Transform::WatchMoves. Only take a note here: the hierarchy is in the middle of a change.
    virtual void OnMoved() {}

private:
    friend class ComponentSearch;
    friend class Container;
    friend class GameObject;
    friend class World;

    enum ETick { PhysicsStep, Update, LateUpdate, TickCount };

    // A component that does not override one of these is called once, and never again.
    virtual void OnPhysicsStep() { _wantsTick[PhysicsStep] = false; }
    virtual void OnUpdate() { _wantsTick[Update] = false; }
    virtual void OnLateUpdate() { _wantsTick[LateUpdate] = false; }

    void CreateIfDue();
    void EnableOrDisable();

    Transform* _transform = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, TickCount> _tickSlot{-1, -1, -1};
    std::array<bool, TickCount> _wantsTick{true, true, true};
    bool _enabled = true;
    bool _isHeld = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isInjected = false;
    bool _isDestroyed = false;
    bool _isRemoved = false;
    bool _hostsRoutines = false;

    ENGINE_COMPONENT(Component, (), (_enabled))
};

} // namespace engine
