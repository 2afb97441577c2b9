#pragma once

#include "engine/scene/pools.h"
#include "prelude.h"

/// Questions about pools. None makes a pool, and a missing one counts as empty.

namespace foundation::PoolExtensions {

inline Ref<Pool> TryFindPoolByTemplate(const GameObject& original) { return Pools::FindByTemplate(original); }
inline Ref<Pool> TryFindPoolByClone(const GameObject& instance) { return Pools::FindByInstance(instance); }
inline bool IsExistsPoolByTemplate(const GameObject& original) { return TryFindPoolByTemplate(original); }

bool HasDespawnedByTemplate(const GameObject& original);
bool HasDespawnedByTemplate(const Component* original);
int CountSpawnedByTemplate(const GameObject& original);
int CountDespawnedByClone(const GameObject& instance);

} // namespace foundation::PoolExtensions
