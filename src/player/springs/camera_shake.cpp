/*
 * Shakes by pushing two springs, one for position and one for rotation, at each physics step until
 * the end time. The springs are held by pointer and must outlive the shake.
 */
#include "player/springs/camera_shake.h"

#include "engine/core/random.h"
#include "player/springs/spring.h"

namespace player {

namespace {

float RandomSign() { return Random::Range(0, 100) > 50 ? 1.0f : -1.0f; }

} // namespace

CameraShake::CameraShake(const CameraShakeSettings& settings, Spring& positionSpring, Spring& rotationSpring,
                         float scale)
    : m_Settings(settings),
      m_PositionSpring(&positionSpring),
      m_RotationSpring(&rotationSpring),
      m_Scale(scale),
      m_Signs{RandomSign(), RandomSign(), RandomSign()},
      m_EndTime(Time::Now() + settings.Duration) {}

void CameraShake::PhysicsStep() {
    if (IsDone()) return;
    const float secondsLeft = m_EndTime - Time::Now();
    // Runs backwards: with 2 s at speed 10 it falls from 20 to 0.
    const float phase = secondsLeft * m_Settings.Speed;
    // The curve is read from 0 at the start to 1 at the end; with 0.5 s of 2 s left, at 0.75.
    const float decay = m_Settings.Decay.Evaluate(1 - secondsLeft / m_Settings.Duration);
    const Vector3 wave = m_Signs * Vector3(std::sin(phase), std::cos(phase), std::sin(phase)) * m_Scale * decay;
    m_PositionSpring->AddForce(m_Settings.PositionAmplitude * wave);
    m_RotationSpring->AddForce(m_Settings.RotationAmplitude * wave);
}

} // namespace player
