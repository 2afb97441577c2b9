#pragma once

#include "engine/scene/pools.h"
#include "prelude.h"

namespace foundation {

/// Base of the components that end their own instance's time out of its pool, once in each.
class SelfDespawner : public Component, public IPoolable {
public:
    /// Gives the instance back, or only deactivates it when `_despawnItself` is off.
    void MarkToDespawn();

    void OnSpawn() override { _isAlive = true; }
    void OnDespawn() override { _isAlive = false; }

private:
    bool _despawnItself = true;
    bool _isAlive = false;

    ENGINE_COMPONENT(SelfDespawner, (Component, IPoolable), (_despawnItself))
};

} // namespace foundation
