/*
 * Relays the stop of a particle system as an event of its own, which needs the system's stop
 * action to be Callback. OnCreate must find the system before OnEnable uses it.
 */
#include "foundation/effects/particles_finish_handler.h"

#include "engine/render/particles/particle_system.h"

namespace foundation {

ENGINE_REGISTER(ParticlesFinishHandler)

void ParticlesFinishHandler::Validate() const {
    Require(GetComponent<ParticleSystem>(), "it needs a ParticleSystem beside it");
}

void ParticlesFinishHandler::OnCreate() {
    _particleSystem = GetComponent<ParticleSystem>();
    _particleSystem->Stopped.Add(this, [this] { Stopped(*_particleSystem); });
}

void ParticlesFinishHandler::OnEnable() {
    // Read at each enable, so OnDisable restores whatever action was set before it.
    _defaultStopAction = _particleSystem->StopAction();
    _particleSystem->SetStopAction(EParticleStopAction::Callback);
}

void ParticlesFinishHandler::OnDisable() { _particleSystem->SetStopAction(_defaultStopAction); }

} // namespace foundation
