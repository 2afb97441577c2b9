/*
 * Finishes the part when the handler on the particle system's object, added there if absent,
 * reports a stop. A stop after the part has finished changes nothing, as MarkAsCompleted checks
 * its flag.
 */
#include "game/dynamic_parts/particles_dynamic_part.h"

#include "engine/render/particles/particle_system.h"
#include "foundation/effects/particles_finish_handler.h"

namespace game {

ENGINE_REGISTER(ParticlesDynamicPart)

void ParticlesDynamicPart::Validate() const { Require(_particleSystem, "_particleSystem must be set"); }

void ParticlesDynamicPart::OnCreate() {
    auto& finishHandler = _particleSystem->GetObject().GetOrAddComponent<foundation::ParticlesFinishHandler>();
    finishHandler.Stopped.Add(this, &ParticlesDynamicPart::MarkAsCompleted);
}

} // namespace game
