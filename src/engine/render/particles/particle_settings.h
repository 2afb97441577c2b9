#pragma once

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"

#include <vector>

// A Vector2 here is a range from which each particle draws its own value, unless its comment says otherwise.
namespace engine {

/// When and where particles are born.
struct ParticleEmission {
    /// Seconds; a looping system then starts over.
    float duration = 0;
    float delay = 0;
    bool loop = false;
    /// Particles at the start of each loop, and per second during it.
    int burst = 0;
    float rate = 0;
    int limit = 200;
    Vector2 lifetime{1, 1};
    /// Particles start this far from the origin at most, plus a point in the box.
    float radius = 0;
    Vector3 box{0};
    /// Degrees between the emitter's z axis and the edge of the cone that they fly in; 180 is every way.
    float spread = 0;

    ENGINE_RECORD(ParticleEmission, (duration, delay, loop, burst, rate, limit, lifetime, radius, box, spread))
};

/// How particles move.
struct ParticleMotion {
    Vector2 speed{0, 0};
    /// In multiples of the earth's; negative rises.
    float gravity = 0;
    /// The speed falls by a factor of e in 1 / drag seconds.
    float drag = 0;
    /// Degrees, and degrees per second.
    Vector2 roll{0, 360};
    Vector2 spin{0, 0};
    /// Whether particles stay with their emitter when it moves.
    bool attached = false;

    ENGINE_RECORD(ParticleMotion, (speed, gravity, drag, roll, spin, attached))
};

enum class EParticleFacing {
    Camera,
    /// Towards the camera, with the picture's top pointing where the particle flies.
    Velocity,
    /// In the emitter's xy plane.
    Emitter,
};
ENGINE_ENUM(EParticleFacing, Camera, Velocity, Emitter)

/// How particles are drawn.
struct ParticleLook {
    Ref<Texture> texture;
    /// The texture's columns and rows, and the cells from which each particle picks one.
    Vector2Int sheet{1, 1};
    std::vector<int> cells;
    EParticleFacing facing = EParticleFacing::Camera;
    /// Width in metres.
    Vector2 size{1, 1};
    /// Height over width.
    float aspect = 1;
    /// Seconds of flight that are added to the height.
    float stretch = 0;
    /// 0 centres the picture on the particle; 1 stands it on it.
    float pivot = 0;
    /// Factors and colours spread evenly over a particle's life.
    std::vector<float> sizes;
    std::vector<Color> colors;
    Vector2 brightness{1, 1};
    /// 0 covers what lies behind, 1 only adds light.
    float glow = 0;
    /// Among the systems of one effect, the higher is drawn later.
    int order = 0;

    ENGINE_RECORD(ParticleLook,
                  (texture, sheet, cells, facing, size, aspect, stretch, pivot, sizes, colors, brightness, glow, order))
};

} // namespace engine
