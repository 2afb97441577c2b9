#pragma once

#include "game/dynamic_parts/dynamic_part.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// A dynamic part that is finished when its particles have stopped.
class ParticlesDynamicPart final : public DynamicPart {
public:
    void Validate() const override;

private:
    void OnCreate() override;

    Ref<ParticleSystem> _particleSystem;

    ENGINE_COMPONENT(ParticlesDynamicPart, (DynamicPart), (_particleSystem))
};

} // namespace game
