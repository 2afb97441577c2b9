/*
 * Holds the authored tuning of the first-person camera: full states for idling, moving and lower
 * stances, a smaller one for aiming, and the forces for sway, jumps, falls, hits and shakes.
 * CameraMotion reads it and keeps a plain pointer to the state in use, so that state must stay in
 * place meanwhile. Shake events are plain values that carry a place, a radius and a scale.
 */
#pragma once

#include <vector>

#include "player/motion/delayed_camera_force.h"
#include "player/motion/equipment_physics_info.h"
#include "player/springs/camera_shake.h"

namespace player {

/// How the camera moves in one situation.
struct CameraMotionState {
    // The type is qualified because the member has the same name, which hides it within the
    // struct.
    player::SpringSettings SpringSettings;
    EquipmentMotionState::OffsetModule Offset;
    EquipmentMotionState::BobModule Bob;
    EquipmentMotionState::NoiseModule Noise;
    EquipmentPhysics::StepForceModule StepForce;
    // Queued by TrySetState, the entry forces of the new state right after the exit forces of the
    // old.
    std::vector<DelayedCameraForce> EnterForces;
    std::vector<DelayedCameraForce> ExitForces;

    ENGINE_RECORD(CameraMotionState, (SpringSettings, Offset, Bob, Noise, StepForce, EnterForces, ExitForces))
};

// Aiming is laid over the current state, which keeps running, so it needs only a bob and noise
// amplitudes.
struct SimpleCameraMotionState {
    EquipmentMotionState::BobModule Bob;
    EquipmentMotionState::NoiseModule Noise;

    ENGINE_RECORD(SimpleCameraMotionState, (Bob, Noise))
};

enum class ShakeType { Explosion };

/// Something in the world that shakes the cameras near it.
struct ShakeEventData {
    Vector3 Position{0};
    float Radius = 0;
    float Scale = 0;
    player::ShakeType ShakeType = player::ShakeType::Explosion;
};

/// How the first-person camera sways, bobs and shakes.
class CameraPhysicsPreset final : public Asset {
public:
    struct FallImpactModule {
        /// From the least impact speed that is felt to that of the full effect.
        Vector2 FallImpactRange{0};
        SpringForce PosForce;
        SpringForce RotForce;

        ENGINE_RECORD(FallImpactModule, (FallImpactRange, PosForce, RotForce))
    };

    struct ShakesModule {
        SpringSettings ShakeSpringSettings;
        CameraShakeSettings ExplosionShake;

        ENGINE_RECORD(ShakesModule, (ShakeSpringSettings, ExplosionShake))
    };

    void Validate() const override;

    EquipmentPhysics::SwayModule Sway;
    EquipmentPhysics::JumpModule Jump;
    FallImpactModule FallImpact;
    // The position part scales with the damage; the rotation part is given whole.
    SimpleSpringForce GetHitForce;
    ShakesModule CameraShakes;
    SimpleCameraMotionState AimState;
    CameraMotionState IdleState;
    CameraMotionState WalkState;
    CameraMotionState RunState;
    CameraMotionState CrouchState;
    CameraMotionState ProneState;

    ENGINE_ASSET(CameraPhysicsPreset, (),
                 (Sway, Jump, FallImpact, GetHitForce, CameraShakes, AimState, IdleState, WalkState, RunState,
                  CrouchState, ProneState))
};

} // namespace player
