#pragma once

#include "engine/core/event.h"
#include "engine/render/particles/particle_cloud.h"
#include "engine/render/renderer.h"

namespace engine {

/// What a particle system does once it, and every system beneath it, has no more to show.
enum class EParticleStopAction { None, Disable, Destroy, Callback };
ENGINE_ENUM(EParticleStopAction, None, Disable, Destroy, Callback)

/// Emits, moves and draws particles, on game time and whether or not anything is drawn. Play, Stop and Clear also
/// reach the systems beneath it, so the root of an effect stands for all of it.
class ParticleSystem : public Renderer {
public:
    /// Raised when the stop action is `Callback`.
    Event<> Stopped;

    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return _isPlaying; }
    int ParticleCount() const { return _cloud.Count(); }

    EParticleStopAction StopAction() const { return _stopAction; }
    void SetStopAction(EParticleStopAction action) { _stopAction = action; }
    void SetDuration(float seconds) { _emission.duration = seconds; }
    /// The speed of the fastest new particles; the slowest keep their share of it.
    void SetStartSpeed(float speed);

    void Collect(DrawQueue& queue) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Start();
    void Emit(float seconds, const Matrix4& emitter);
    bool IsFinished() const;
    void Finish();

    bool _playOnEnable = true;
    EParticleStopAction _stopAction = EParticleStopAction::None;
    ParticleEmission _emission;
    ParticleMotion _motion;
    ParticleLook _look;

    ParticleCloud _cloud{_emission, _motion, _look};
    /// This system and those beneath it.
    std::vector<Ref<ParticleSystem>> _family;
    bool _isPlaying = false;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    /// Seconds into the loop; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rate has earned and not yet emitted.
    float _owed = 0;

    ENGINE_COMPONENT(ParticleSystem, (Renderer), (_playOnEnable, _stopAction, _emission, _motion, _look))
};

} // namespace engine
