/*
 * Owns the game objects and drives their components through lists that tolerate changes made by
 * the callbacks. A component waits in the starting list, then takes a slot in the list of each
 * tick it wants; leaving one only blanks the slot, and the next tick closes the gap. Destruction
 * is deferred: doomed objects and components gather until FreeDestroyed first notifies them and
 * then releases their memory.
 */
#include "engine/scene/world.h"

namespace engine {

World& World::Get() { return Global<World>(); }

void World::StartNewComponents() {
    // Walks by index because OnStart may queue more components, which then start in this same
    // call.
    for (size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index];
        // Skips entries that died or were disabled while waiting, and the second entry of a
        // component queued twice.
        if (!component || !component->_isLive || component->_isStarted) continue;
        // Set before Schedule, which would otherwise put the component back into the starting
        // list.
        component->_isStarted = true;
        Schedule(*component);
        Guarded([component] { component->OnStart(); });
    }
    _starting.clear();
}

void World::FreeDestroyed() {
    // Everything hears of its end before anything is freed, and those callbacks may doom more.
    size_t objects = 0;
    size_t components = 0;
    while (objects < _doomedObjects.size() || components < _doomedComponents.size()) {
        if (components < _doomedComponents.size()) {
            NotifyDestroyed(*_doomedComponents[components++]);
        } else {
            NotifyDestroyed(*_doomedObjects[objects++]);
        }
    }
    // Components go before objects, because freeing an object frees its components too and would
    // leave these references empty.
    for (size_t index = 0; index < components; ++index) Free(*_doomedComponents[index]);
    for (size_t index = 0; index < objects; ++index) {
        // Empty when the object was already freed along with a doomed ancestor.
        if (GameObject* doomed = _doomedObjects[index]) Free(*doomed);
    }
    // What a destructor doomed waits for the next frame.
    _doomedComponents.erase(_doomedComponents.begin(), _doomedComponents.begin() + components);
    _doomedObjects.erase(_doomedObjects.begin(), _doomedObjects.begin() + objects);
    std::erase(_doomedComponents, nullptr);
    std::erase(_doomedObjects, nullptr);
}

template <class Function>
void World::Broadcast(Function function) {
    // The count is fixed up front, so objects made by a callback are not visited, while components
    // added to an object being visited are. Started or not, a live component is called.
    for (size_t slot = 0, count = _objects.size(); slot < count; ++slot) {
        const auto& components = _objects[slot]->_components;
        for (size_t index = 0; index < components.size(); ++index) {
            if (components[index]->_isLive) Guarded([&] { function(*components[index]); });
        }
    }
}

void World::SendFocus(bool hasFocus) {
    Broadcast([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::SendPause(bool isPaused) {
    Broadcast([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

GameObject& World::NewObject(std::string name, Scene& scene) {
    GameObject& object = *_objects.emplace_back(new GameObject(std::move(name), scene, ++_lastInstanceId));
    // Lets Free find the object's entry without a search.
    object._worldSlot = _objects.size() - 1;
    return object;
}

void World::Schedule(Component& component) {
    if (!component._isStarted) return _starting.push_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        if (!component._wantsTick[tick]) continue;
        component._tickSlot[tick] = static_cast<int>(_ticking[tick].size());
        _ticking[tick].push_back(&component);
    }
}

// Blanks the entry instead of erasing it, since Tick may be walking the list and the slots of the
// others must stay valid.
void World::Unschedule(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        const int slot = std::exchange(component._tickSlot[tick], -1);
        if (slot >= 0) _ticking[tick][slot] = nullptr;
    }
}

void World::Tick(Component::ETick tick, void (Component::*callback)()) {
    std::vector<Component*>& list = _ticking[tick];
    // Components scheduled during the walk land beyond the count and get their first call on the
    // next tick.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (Component* component = list[index]) Guarded([=] { (component->*callback)(); });
    }
    // Closes the gaps in place, keeping the order: A, null, B becomes A, B, and B's slot goes from
    // 2 to 1. A component that no longer wants the tick is dropped here with slot -1.
    int kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        component->_tickSlot[tick] = component->_wantsTick[tick] ? kept : -1;
        if (component->_wantsTick[tick]) list[kept++] = component;
    }
    list.resize(kept);
}

void World::NotifyDestroyed(GameObject& object) {
    object._isDestroyed = true;
    // Children first, so that a nested context ends before the one whose services it uses.
    const std::vector<Transform*>& children = object._transform._children;
    for (size_t index = children.size(); index-- > 0;) {
        // Checked again because a callback may have removed children from the list meanwhile.
        if (index < children.size()) NotifyDestroyed(children[index]->_object);
    }
    for (size_t index = 0; index < object._components.size(); ++index) NotifyDestroyed(*object._components[index]);
}

void World::NotifyDestroyed(Component& component) {
    component._isDestroyed = true;
    // Clearing the flag first limits OnDestroy to one call, even when a component is reached both
    // by itself and through its object. One that was never created gets none.
    if (std::exchange(component._isCreated, false)) Guarded([&] { component.OnDestroy(); });
}

void World::Free(GameObject& object) {
    while (!object._transform._children.empty()) Free(object._transform._children.back()->_object);
    // Must precede clearing _parent, which decides the list that Siblings() returns. It also
    // shortens the parent's child list, which ends the loop above when a parent frees its
    // children.
    std::erase(object._transform.Siblings(), &object._transform);
    object._transform._parent = nullptr;

    const size_t slot = object._worldSlot;
    // Swapping with the last entry avoids shifting the rest: with five objects, freeing slot 1
    // moves the object from slot 4 there. The order of _objects is therefore not the order of
    // creation.
    std::swap(_objects[slot], _objects.back());
    _objects[slot]->_worldSlot = slot;
    // Holds the object until the function returns, so its destructor runs after the list has been
    // shortened.
    const auto freed = std::move(_objects.back());
    _objects.pop_back();
}

// Its destructor runs once the list is whole again, and so may search the object.
void World::Free(Component& component) {
    auto& components = component.GetObject()._components;
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const auto freed = std::move(*found);
    components.erase(found);
}

} // namespace engine
