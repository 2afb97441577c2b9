/*
 * Runs the clock of one particle system and decides when its cloud emits, moves and ends. Play,
 * Stop and Clear act on the whole family gathered in OnCreate, while each system keeps its own
 * time. Each late update advances the cloud, emits what is due and checks whether the family has
 * finished, which triggers the stop action.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/assets/register.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(ParticleSystem)

void ParticleSystem::OnCreate() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(EInactive::Include))
        _family.emplace_back(system);
    _cloud.Reserve();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (_playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _isPlaying = _isEmitting = false;
    _cloud.Clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : _family) {
        if (system && system->IsActiveAndEnabled() && !system->_isEmitting) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : _family) {
        // Living particles are left to run out their lives; Clear is what removes them at once.
        if (system) system->_isEmitting = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : _family) {
        if (system) system->_cloud.Clear();
    }
}

void ParticleSystem::SetStartSpeed(float speed) {
    // Keeps the ratio of slowest to fastest: a range of 2 to 4 set to 10 becomes 5 to 10. A top
    // speed of zero has no ratio, so both ends become the new speed.
    const float slowestShare = _motion.speed.y > 0 ? _motion.speed.x / _motion.speed.y : 1;
    _motion.speed = {speed * slowestShare, speed};
}

void ParticleSystem::Start() {
    _isPlaying = _isEmitting = _isBurstDue = true;
    // Time below zero is the delay still to wait; emission starts once it reaches zero.
    _time = -_emission.delay;
    _owed = 0;
}

void ParticleSystem::OnLateUpdate() {
    if (!_isPlaying) return;
    // Moving comes before emitting, so that even the briefest particle is seen once, where it was born.
    const Matrix4& emitter = GetTransform().LocalToWorld();
    _cloud.Advance(Time::Delta(), emitter);
    if (_isEmitting) Emit(Time::Delta(), emitter);
    if (IsFinished()) Finish();
}

void ParticleSystem::Emit(float seconds, const Matrix4& emitter) {
    // Leaves the delay out of the earnings: going from -0.1 to 0.2 earns for 0.2 seconds, not 0.3.
    const float before = Math::Max(_time, 0);
    _time += seconds;
    if (_time < 0) return;
    // Fractions carry over between frames: at a rate of 10, a frame of 0.25 seconds owes 2.5,
    // emits 2 and keeps 0.5. Without a loop, time past the duration earns nothing.
    _owed += _emission.rate * ((_emission.loop ? _time : Math::Min(_time, _emission.duration)) - before);
    const int earned = Math::Max(Math::FloorToInt(_owed), 0);
    _owed -= static_cast<float>(earned);
    _cloud.Emit(earned + (std::exchange(_isBurstDue, false) ? _emission.burst : 0), emitter);

    if (_time < _emission.duration) return;
    _isEmitting = _isBurstDue = _emission.loop;
    // Keeps the overshoot, which has already earned its particles: with a duration of 5, 5.2
    // becomes 0.2 and the next frame counts from there.
    _time = _emission.duration > 0 ? std::fmod(_time, _emission.duration) : 0;
}

bool ParticleSystem::IsFinished() const {
    // A system waits for those beneath it. A disabled one does not hold it up, since OnDisable
    // stops and empties it.
    return std::ranges::none_of(_family, [](const ParticleSystem* system) {
        return system && (system->_isEmitting || system->ParticleCount() > 0);
    });
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that a handler of Stopped can play the system again without
    // having that undone.
    _isPlaying = false;
    switch (_stopAction) {
        case EParticleStopAction::None: break;
        case EParticleStopAction::Disable: GetObject().SetActive(false); break;
        case EParticleStopAction::Destroy: GetObject().Destroy(); break;
        case EParticleStopAction::Callback: Stopped(); break;
    }
}

void ParticleSystem::Collect(DrawQueue& queue) {
    if (ParticleCount() > 0) _cloud.Draw(queue, GetTransform().LocalToWorld(), GetObject().GetLayer());
}

} // namespace engine
