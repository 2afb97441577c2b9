/*
 * Turns authored offsets, bobs and noise into per-step spring forces for both the camera and the
 * held item. Each module returns a MotionForce that the callers add up and push once a step; the
 * unit constants scale authored numbers down to forces.
 */
#include "player/motion/equipment_motion_state.h"

#include "engine/core/random.h"

namespace player {

namespace {

// The force of one physics step for an authored 1.
constexpr float OFFSET_POSITION_UNIT = 1e-4f;
constexpr float OFFSET_ROTATION_UNIT = 0.02f;
constexpr float BOB_ROTATION_UNIT = 1e-3f;
constexpr float NOISE_POSITION_UNIT = 1e-3f;
constexpr float NOISE_ROTATION_UNIT = 0.1f;

} // namespace

void MotionForce::Push(Spring& positionSpring, Spring& rotationSpring) const {
    positionSpring.AddForce(position);
    rotationSpring.AddForce(rotation);
}

MotionForce EquipmentMotionState::OffsetModule::Force() const {
    return {PositionOffset * OFFSET_POSITION_UNIT, RotationOffset * OFFSET_ROTATION_UNIT};
}

// One cycle is two steps: the view dips and nods twice, and swings from side to side once.
MotionForce EquipmentMotionState::BobModule::Force(float phase, const SpringControlInfo& control,
                                                   float positionUnit) const {
    // With no offset, phase 0 gives a swing of 1 and a dip of 1; at pi the swing is -1 but the dip
    // is back at 1.
    const float swing = std::cos(phase + control.PositionBobOffset);
    const float dip = std::cos(2 * phase + control.PositionBobOffset);
    const float turn = std::cos(phase + control.RotationBobOffset);
    const float nod = std::cos(2 * phase + control.RotationBobOffset);
    return {PositionAmplitude * Vector3(-swing, dip, swing) * positionUnit,
            RotationAmplitude * Vector3(nod, turn, turn) * BOB_ROTATION_UNIT};
}

MotionForce EquipmentMotionState::NoiseModule::Force(Vector3 sample) const {
    return {sample * PosNoiseAmplitude * NOISE_POSITION_UNIT, sample * RotNoiseAmplitude * NOISE_ROTATION_UNIT};
}

Vector3 EquipmentMotionState::NoiseModule::Sample() const {
    const float jitter = Random::Range(0.0f, MaxJitter);
    const float time = Time::Now() * NoiseSpeed;
    // Rows 1 apart give each axis its own noise, and subtracting 0.5 centres it on 0. With
    // MaxJitter 0 the rows stay fixed and the noise runs smoothly over time.
    return Vector3(Math::Perlin(jitter, time), Math::Perlin(jitter + 1, time), Math::Perlin(jitter + 2, time)) - 0.5f;
}

} // namespace player
