/*
 * Takes a component through creation, enabling and destruction. Callers change a flag and then
 * call EnableOrDisable, which compares the state wanted with _isLive, so OnEnable and OnDisable
 * alternate however often it is called.
 */
#include "engine/scene/component.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

const std::string& Component::Name() const { return GetObject().Name(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    EnableOrDisable();
}

void Component::DestroyComponent() {
    if (_isDestroyed) return;
    // Set before EnableOrDisable, so that OnDisable already sees the component as destroyed and
    // searches pass over it.
    _isDestroyed = _isRemoved = true;
    StopAllRoutines();
    EnableOrDisable();
    World::Get().FreeLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isDestroyed || !GetObject().IsActiveInHierarchy()) return {};
    _hostsRoutines = true;
    return Routines::Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hostsRoutines, false)) Routines::StopAll(this);
}

void Component::CreateIfDue() {
    if (_isCreated || _isHeld || _isDestroyed || !GetObject().IsActiveInHierarchy()) return;
    _isCreated = true;
    Guarded([this] { OnCreate(); });
}

void Component::EnableOrDisable() {
    const bool shouldBeLive = _enabled && _isCreated && !_isDestroyed && GetObject().IsActiveInHierarchy();
    if (shouldBeLive == _isLive) return;
    // Changed before the callback: a SetEnabled inside OnEnable then compares with the new state
    // and does not run OnEnable twice.
    _isLive = shouldBeLive;
    if (_isLive) {
        World::Get().Schedule(*this);
        Guarded([this] { OnEnable(); });
    } else {
        World::Get().Unschedule(*this);
        Guarded([this] { OnDisable(); });
    }
}

} // namespace engine
