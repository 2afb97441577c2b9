#pragma once

#include "engine/render/particles/particle_settings.h"

namespace engine {

class DrawQueue;

/// The living particles of one system.
class ParticleCloud {
public:
    ParticleCloud(const ParticleEmission& emission, const ParticleMotion& motion, const ParticleLook& look)
        : _emission(emission), _motion(motion), _look(look) {}

    /// Makes room for as many particles as the settings can keep alive, so that playing allocates nothing.
    void Reserve();
    void Emit(int count, const Matrix4& emitter);
    void Advance(float seconds, const Matrix4& emitter);
    void Clear() { _particles.clear(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawQueue& queue, const Matrix4& emitter, int layer) const;

private:
    /// In the emitter's space when attached, otherwise in the world.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        /// From 0 to 1 over its life.
        float age;
        float agePerSecond;
        float size;
        float roll;
        float spin;
        float brightness;
        int cell;
    };

    Particle Spawn() const;
    void Draw(DrawQueue& queue, const Matrix4& emitter, const Particle& particle) const;

    const ParticleEmission& _emission;
    const ParticleMotion& _motion;
    const ParticleLook& _look;
    std::vector<Particle> _particles;
};

} // namespace engine
