/*
 * Keeps the particles of one system from birth to death and draws them as quads. Emit spawns them
 * in the emitter's space and moves them to the world unless they are attached; Advance ages, moves
 * and removes them; Draw brings attached ones to the world each time. Settings are held by
 * reference, so they must outlive the cloud, and changes to them reach living particles through
 * drag, gravity and look.
 */
#include "engine/render/particles/particle_cloud.h"

#include "engine/core/random.h"
#include "engine/render/draw_queue.h"

namespace engine {
namespace {

constexpr Vector3 GRAVITY{0, -9.81f, 0};

template <class Value>
Value OverLife(const std::vector<Value>& values, float age, Value fallback) {
    if (values.size() < 2) return values.empty() ? fallback : values.front();
    const float place = age * static_cast<float>(values.size() - 1);
    // Stops one short of the end so that `before + 1` exists even at age 1. With three values, age
    // 0.75 gives place 1.5, halfway between the second and third.
    const size_t before = Math::Min(static_cast<size_t>(place), values.size() - 2);
    return Math::Lerp(values[before], values[before + 1], place - static_cast<float>(before));
}

Vector3 DirectionInCone(float degrees) {
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone's
    // cap. At 180 degrees it runs from -1 to 1, which covers the whole sphere.
    const float forward = Random::Range(std::cos(degrees * Math::Deg2Rad), 1.0f);
    const float sideways = std::sqrt(Math::Max(1 - forward * forward, 0));
    const float around = Random::Range(0.0f, 2 * Math::Pi);
    return {sideways * std::cos(around), sideways * std::sin(around), forward};
}

float ScaleOf(const Matrix4& emitter) { return Math::Length(Vector3(emitter[0])); }

} // namespace

void ParticleCloud::Reserve() {
    // With a burst of 5, a rate of 10 and a lifetime up to 2 this is 5 + 20 + 1 = 26. A loop
    // reserves 52, since particles of one round can outlive it, and the limit caps either.
    const int alive = _emission.burst + Math::CeilToInt(_emission.rate * _emission.lifetime.y) + 1;
    _particles.reserve(Math::Clamp(_emission.loop ? alive * 2 : alive, 0, Math::Max(_emission.limit, 0)));
}

ParticleCloud::Particle ParticleCloud::Spawn() const {
    const Vector3 inBox{Random::Value(), Random::Value(), Random::Value()};
    Particle particle{};
    particle.position = Random::InsideUnitSphere() * _emission.radius + (inBox - 0.5f) * _emission.box;
    particle.velocity = DirectionInCone(_emission.spread);
    particle.velocity *= Random::Range(_motion.speed);
    // The lower bound keeps a lifetime of zero from dividing by zero.
    particle.agePerSecond = 1 / Math::Max(Random::Range(_emission.lifetime), 1e-3f);
    particle.size = Random::Range(_look.size);
    particle.roll = Random::Range(_motion.roll) * Math::Deg2Rad;
    particle.spin = Random::Range(_motion.spin) * Math::Deg2Rad;
    particle.brightness = Random::Range(_look.brightness);
    particle.cell = _look.cells.empty() ? 0 : Random::Pick(_look.cells);
    return particle;
}

void ParticleCloud::Emit(int count, const Matrix4& emitter) {
    // A full cloud leaves a count of zero or less, so the loop does not run and the excess is
    // dropped.
    for (count = Math::Min(count, _emission.limit - Count()); count > 0; --count) {
        Particle& particle = _particles.emplace_back(Spawn());
        if (_motion.attached) continue;
        particle.position = Math::MultiplyPoint(emitter, particle.position);
        particle.velocity = Math::MultiplyVector(emitter, particle.velocity);
        particle.size *= ScaleOf(emitter);
    }
}

void ParticleCloud::Advance(float seconds, const Matrix4& emitter) {
    if (_particles.empty()) return;
    Vector3 fall = GRAVITY * _motion.gravity * seconds;
    // Gravity points down in the world, but attached particles move in the emitter's space, so it
    // is turned into that space first. Without gravity the inverse is not needed.
    if (_motion.attached && _motion.gravity != 0) fall = Math::MultiplyVector(Math::Inverse(emitter), fall);
    // An exponential gives the same slowing however the time is cut into frames: with drag 2, half
    // a second leaves 0.37 of the speed, in one step or in ten.
    const float slowing = std::exp(-_motion.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.agePerSecond * seconds;
        particle.velocity = particle.velocity * slowing + fall;
        particle.position += particle.velocity * seconds;
        particle.roll += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleCloud::Draw(DrawQueue& queue, const Matrix4& emitter, int layer) const {
    if (_particles.empty() || !_look.texture) return;
    queue.BeginSprites({.texture = _look.texture, .center = Vector3(emitter[3]), .layer = layer, .order = _look.order});
    // Works on a copy, because the stored particle must stay in the emitter's space for the next
    // Advance.
    for (Particle particle : _particles) {
        if (_motion.attached) {
            particle.position = Math::MultiplyPoint(emitter, particle.position);
            particle.velocity = Math::MultiplyVector(emitter, particle.velocity);
            particle.size *= ScaleOf(emitter);
        }
        Draw(queue, emitter, particle);
    }
}

void ParticleCloud::Draw(DrawQueue& queue, const Matrix4& emitter, const Particle& particle) const {
    const float halfWidth = particle.size * OverLife(_look.sizes, particle.age, 1.0f) / 2;
    // Speed 4 with a stretch of 0.1 adds 0.4 to the full height, so half of that goes here.
    const float halfHeight = halfWidth * _look.aspect + Math::Length(particle.velocity) * _look.stretch / 2;
    // The half height counts twice because a pivot of 1 lifts the quad by that much, which puts
    // its top two half heights from the particle.
    if (!queue.Sees({particle.position, Vector3(halfWidth + halfHeight * 2)})) return;

    Vector3 right, up;
    if (_look.facing == EParticleFacing::Velocity) {
        up = Math::Normalized(particle.velocity);
        right = Math::Normalized(Math::Cross(up, particle.position - queue.View().eye));
    } else {
        const bool isFlat = _look.facing == EParticleFacing::Emitter;
        const Vector3 x = isFlat ? Math::Normalized(Vector3(emitter[0])) : queue.View().right;
        const Vector3 y = isFlat ? Math::Normalized(Vector3(emitter[1])) : queue.View().up;
        const float cosine = std::cos(particle.roll), sine = std::sin(particle.roll);
        right = x * cosine + y * sine;
        up = y * cosine - x * sine;
    }
    const Color color = OverLife(_look.colors, particle.age, Color::White);
    // Brightness scales the alpha too, so the alpha from the colours is put back and opacity stays
    // as set.
    queue.AddQuad(particle.position + up * (halfHeight * _look.pivot), right * halfWidth, up * halfHeight,
                  SheetCell(_look.sheet, particle.cell), (color * particle.brightness).WithAlpha(color.a), _look.glow);
}

} // namespace engine
