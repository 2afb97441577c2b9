/*
 * Sets a new deadline at each spawn, and ends the instance's time once the clock has passed it.
 */
#include "foundation/pools/pooled_destroy_by_time.h"

namespace foundation {

ENGINE_REGISTER(PooledDestroyByTime)

void PooledDestroyByTime::OnSpawn() {
    SelfDespawner::OnSpawn();
    _despawnTimestamp = Time::Now() + _liveTimeSeconds;
}

void PooledDestroyByTime::OnUpdate() {
    if (Time::Now() > _despawnTimestamp) MarkToDespawn();
}

} // namespace foundation
