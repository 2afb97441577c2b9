#pragma once

#include "player/motion/spring_settings.h"

namespace player {

/// A push on a position spring and on a rotation spring.
struct MotionForce {
    Vector3 position{0};
    Vector3 rotation{0};

    MotionForce operator*(float factor) const { return {position * factor, rotation * factor}; }
    void operator+=(const MotionForce& other) { *this = {position + other.position, rotation + other.rotation}; }
    void Push(Spring& positionSpring, Spring& rotationSpring) const;
};

/// How the held item moves in one situation, such as standing, walking or aiming.
struct EquipmentMotionState {
    struct OffsetModule {
        bool Enabled = true;
        Vector3 PositionOffset{0};
        Vector3 RotationOffset{0};

        MotionForce Force() const;

        ENGINE_RECORD(OffsetModule, (Enabled, PositionOffset, RotationOffset))
    };

    /// Stands in for the offset while the state is young.
    struct EntryOffsetModule {
        bool Enabled = false;
        float EntryOffsetDuration = 1;
        float LerpToOffsetSpeed = 4;
        OffsetModule Offset;

        ENGINE_RECORD(EntryOffsetModule, (Enabled, EntryOffsetDuration, LerpToOffsetSpeed, Offset))
    };

    struct BobModule {
        bool Enabled = true;
        /// Radians a second.
        float BobSpeed = 1;
        Vector3 PositionAmplitude{0.35f, 0.5f, 0};
        Vector3 RotationAmplitude{0.35f, 0.5f, 0};

        /// `positionUnit` is the force for 1 of PositionAmplitude, which differs between the camera and the gun.
        MotionForce Force(float phase, const SpringControlInfo& control, float positionUnit) const;

        ENGINE_RECORD(BobModule, (Enabled, BobSpeed, PositionAmplitude, RotationAmplitude))
    };

    struct NoiseModule {
        bool Enabled = true;
        float MaxJitter = 0;
        float NoiseSpeed = 1;
        Vector3 PosNoiseAmplitude{0};
        Vector3 RotNoiseAmplitude{0};

        /// The noise at this moment on three axes, each in about [-0.5, 0.5].
        Vector3 Sample() const;
        MotionForce Force(Vector3 sample) const;

        ENGINE_RECORD(NoiseModule, (Enabled, MaxJitter, NoiseSpeed, PosNoiseAmplitude, RotNoiseAmplitude))
    };

    player::SpringSettings SpringSettings;
    EntryOffsetModule EntryOffset;
    OffsetModule Offset;
    BobModule Bob;
    NoiseModule Noise;
    SpringForce PosEnterForce;
    SpringForce PosExitForce;
    SpringForce EnterForce;
    SpringForce ExitForce;

    ENGINE_RECORD(EquipmentMotionState,
                  (SpringSettings, EntryOffset, Offset, Bob, Noise, PosEnterForce, PosExitForce, EnterForce, ExitForce))
};

} // namespace player
