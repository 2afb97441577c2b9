#pragma once

#include "foundation/pools/self_despawner.h"

namespace foundation {

/// Despawns its instance after some game time, or when it is disabled.
class PooledDestroyByTime final : public SelfDespawner {
public:
    void OnSpawn() override;

private:
    void OnUpdate() override;
    void OnDisable() override { MarkToDespawn(); }

    float _liveTimeSeconds = 5;
    float _despawnTimestamp = 0;

    ENGINE_COMPONENT(PooledDestroyByTime, (SelfDespawner), (_liveTimeSeconds))
};

} // namespace foundation
