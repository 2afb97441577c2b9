#pragma once

#include "player/springs/spring.h"

namespace player {

/// The tuning of a position spring and a rotation spring that work together.
struct SpringSettings {
    Spring::Data Position;
    Spring::Data Rotation;

    static SpringSettings Default() { return {Spring::Data::Default(), Spring::Data::Default()}; }
    void RequireSettles() const {
        Position.RequireSettles();
        Rotation.RequireSettles();
    }

    ENGINE_RECORD(SpringSettings, (Position, Rotation))
};

/// How a motion component drives its springs.
struct SpringControlInfo {
    float SpringLerpSpeed = 25;
    /// Phases, in radians.
    float PositionBobOffset = 0;
    float RotationBobOffset = 0.5f;
    float SpringForceMultiplier = 1;

    ENGINE_RECORD(SpringControlInfo, (SpringLerpSpeed, PositionBobOffset, RotationBobOffset, SpringForceMultiplier))
};

struct SimpleSpringForce {
    float PosForce = 0;
    float RotForce = 0;
    int Distribution = 1;

    ENGINE_RECORD(SimpleSpringForce, (PosForce, RotForce, Distribution))
};

} // namespace player
