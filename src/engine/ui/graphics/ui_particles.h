#pragma once

#include "engine/ui/graphics/graphic.h"

#include <vector>

namespace engine {

class ParticleSystem;

/// Draws the particle systems at and beneath its object on the canvas, where their metres are canvas units.
class UIParticles : public Graphic {
public:
    void Draw(const Painter& painter) override;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> _systems;

    ENGINE_COMPONENT(UIParticles, (Graphic), ())
};

} // namespace engine
