#pragma once

#include "prelude.h"

namespace engine {
class ParticleSystem;
enum class EParticleStopAction;
} // namespace engine

namespace foundation {

/// Tells when the particle system beside it has stopped. While enabled it overrules the system's own stop action.
class ParticlesFinishHandler final : public Component {
public:
    Event<ParticleSystem&> Stopped;

    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ParticleSystem> _particleSystem;
    EParticleStopAction _defaultStopAction{};

    ENGINE_COMPONENT(ParticlesFinishHandler, (Component), ())
};

} // namespace foundation
