#pragma once

#include "prelude.h"

namespace game {

/// Something under a checkpoint whose one object must exist before the checkpoint counts as loaded.
template <class T>
class ILevelSegmentObjectsSpawner {
public:
    Event<T&> Spawned;

    /// Calls back exactly once, possibly frames later, and then raises Spawned.
    virtual void Spawn(Callback<T&> callback) = 0;
    /// An empty spawner delivers nothing, so nobody waits for it.
    virtual bool IsEmpty() const { return false; }

protected:
    ~ILevelSegmentObjectsSpawner() = default;
};

} // namespace game
