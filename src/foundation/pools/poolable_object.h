#pragma once

#include "engine/scene/authored_event.h"
#include "engine/scene/pools.h"
#include "prelude.h"

namespace foundation {

/// A pooled object that tells when it is switched on and off. Switching off gives it back to its pool.
class IPoolableObject {
public:
    Event<GameObject&> Enabled;
    Event<GameObject&> Disabled;

protected:
    virtual ~IPoolableObject() = default;
};

/// Raises authored events when its instance leaves its pool and when it returns.
class PoolableObject final : public Component, public IPoolable {
public:
    AuthoredEvent OnUseEvent;
    AuthoredEvent OnReleasedEvent;

    void OnSpawn() override { OnUseEvent(); }
    void OnDespawn() override { OnReleasedEvent(); }

    ENGINE_COMPONENT(PoolableObject, (Component, IPoolable), (OnUseEvent, OnReleasedEvent))
};

} // namespace foundation
