#pragma once

#include "foundation/pools/self_despawner.h"

namespace foundation {

/// Despawns its instance when the particle system beside it has stopped.
class PooledParticles final : public SelfDespawner {
public:
    void Validate() const override;

private:
    void OnCreate() override;

    ENGINE_COMPONENT(PooledParticles, (SelfDespawner), ())
};

} // namespace foundation
