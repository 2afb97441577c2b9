#pragma once

#include "engine/core/curve.h"
#include "prelude.h"

namespace framework {

struct CoreMovementModule {
    /// Shares of the difference from the wanted velocity, per second.
    float Acceleration = 5;
    float Damping = 8;
    float AirborneControl = 0.15f;
    float StepLength = 1.2f;
    float ForwardSpeed = 2.5f;
    float BackSpeed = 2.5f;
    float SideSpeed = 2.5f;
    /// Over the slope's share of the controller's limit.
    Curve SlopeSpeedMult = Curve::Constant(1);
    /// Metres that a grounded body is pushed down in each frame, however long.
    float AntiBumpFactor = 1;
    float HeadBounceFactor = 0.65f;

    ENGINE_RECORD(CoreMovementModule, (Acceleration, Damping, AirborneControl, StepLength, ForwardSpeed, BackSpeed,
                                       SideSpeed, SlopeSpeedMult, AntiBumpFactor, HeadBounceFactor))
};

struct MovementStateModule {
    bool Enabled = true;
    /// For running this is the speed itself.
    float SpeedMultiplier = 4.5f;
    float StepLength = 1.9f;

    ENGINE_RECORD(MovementStateModule, (Enabled, SpeedMultiplier, StepLength))
};

struct LowerHeightStateModule : MovementStateModule {
    float ControllerHeight = 1;
    /// Seconds before the height can change again.
    float TransitionDuration = 0.3f;

    ENGINE_DERIVED_RECORD(LowerHeightStateModule, (MovementStateModule), (ControllerHeight, TransitionDuration))
};

struct JumpStateModule {
    bool Enabled = true;
    float JumpHeight = 1;
    /// Seconds from a landing to the next jump.
    float JumpTimer = 0.3f;

    ENGINE_RECORD(JumpStateModule, (Enabled, JumpHeight, JumpTimer))
};

struct SlidingStateModule {
    bool Enabled = false;
    /// Degrees of slope.
    float SlideTreeshold = 32;
    float SlideSpeed = 15;

    ENGINE_RECORD(SlidingStateModule, (Enabled, SlideTreeshold, SlideSpeed))
};

} // namespace framework
