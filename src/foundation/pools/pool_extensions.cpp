/*
 * Reads spawned and despawned counts off a pool that is found by its template or by one of its
 * instances.
 */
#include "foundation/pools/pool_extensions.h"

namespace foundation::PoolExtensions {

bool HasDespawnedByTemplate(const GameObject& original) {
    Pool* pool = TryFindPoolByTemplate(original);
    return pool && pool->DespawnedCount() > 0;
}

bool HasDespawnedByTemplate(const Component* original) {
    // A null component is allowed and answers false before its object is asked for.
    return original && HasDespawnedByTemplate(original->GetObject());
}

int CountSpawnedByTemplate(const GameObject& original) {
    Pool* pool = TryFindPoolByTemplate(original);
    return pool ? pool->SpawnedCount() : 0;
}

int CountDespawnedByClone(const GameObject& instance) {
    Pool* pool = TryFindPoolByClone(instance);
    return pool ? pool->DespawnedCount() : 0;
}

} // namespace foundation::PoolExtensions
