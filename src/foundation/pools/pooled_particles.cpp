/*
 * Subscribes to the particle system's Stopped event once, on creation, so the link holds through
 * every reuse of the instance.
 */
#include "foundation/pools/pooled_particles.h"

#include "engine/render/particles/particle_system.h"

namespace foundation {

ENGINE_REGISTER(PooledParticles)

void PooledParticles::Validate() const {
    // OnCreate relies on this component being there.
    Require(GetComponent<ParticleSystem>(), "it needs a ParticleSystem beside it");
}

void PooledParticles::OnCreate() {
    ParticleSystem& particles = *GetComponent<ParticleSystem>();
    particles.SetStopAction(EParticleStopAction::Callback);
    particles.Stopped.Add(this, &PooledParticles::MarkToDespawn);
}

} // namespace foundation
