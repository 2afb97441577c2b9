#pragma once

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

/// The ambient light, fog and sky that every camera draws with.
struct Environment {
    static Environment& Current() { return Global<Environment>(); }

    /// The light on surfaces that face up, sideways and down.
    Color ambientSky{0.72f, 0.74f, 0.8f};
    Color ambientEquator{0.55f, 0.55f, 0.58f};
    Color ambientGround{0.34f, 0.32f, 0.32f};

    bool fog = false;
    Color fogColor = Color::Gray;
    /// Metres along the line of sight.
    float fogStart = 10;
    float fogEnd = 60;

    /// Without one, cameras that clear to the sky show their background colour.
    Ref<Material> sky;

    ENGINE_RECORD(Environment, (ambientSky, ambientEquator, ambientGround, fog, fogColor, fogStart, fogEnd, sky))
};

/// Gives a scene the environment that it starts with.
class SceneEnvironment : public Component {
private:
    void OnCreate() override { Environment::Current() = _environment; }

    Environment _environment;

    ENGINE_COMPONENT(SceneEnvironment, (Component), (_environment))
};

} // namespace engine
