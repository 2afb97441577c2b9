#pragma once

#include "player/motion/spring_settings.h"

namespace player {

/// How the held item moves in one situation, such as standing, walking or aiming.
struct EquipmentMotionState {
    struct OffsetModule {
        bool Enabled = true;
        Vector3 PositionOffset{0};
        Vector3 RotationOffset{0};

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
