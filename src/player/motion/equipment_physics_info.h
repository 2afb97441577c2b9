#pragma once

#include "player/motion/equipment_motion_state.h"

namespace player {

/// Modules that the held item and the camera share.
namespace EquipmentPhysics {

struct SwayModule {
    float LookInputMultiplier = 1;
    float MaxLookInput = 5;
    float AimMultiplier = 0.2f;
    Vector3 LookPositionSway{0};
    Vector3 LookRotationSway{0};
    Vector3 StrafePositionSway{0};
    Vector3 StrafeRotationSway{0};
    Vector3 FallSway{0};

    /// The factor on one physics step's push.
    float Strength(bool isAiming) const { return Time::StepLength() * (isAiming ? AimMultiplier : 1); }
    /// Makes the springs trail the look. `fall` scales FallSway's x and y; its z is a constant push.
    void Push(Spring& position, Spring& rotation, Vector2 lookInput, bool isAiming, float fall = 0) const;
    /// Makes the springs trail the body, whose velocity is given in their space.
    void PushStrafe(Spring& position, Spring& rotation, Vector3 localVelocity, bool isAiming) const;

    ENGINE_RECORD(SwayModule, (LookInputMultiplier, MaxLookInput, AimMultiplier, LookPositionSway, LookRotationSway,
                               StrafePositionSway, StrafeRotationSway, FallSway))
};

/// A kick on both springs.
struct KickModule {
    bool Enabled = true;
    SpringForce PositionForce;
    SpringForce RotationForce;

    // Neither kicks unless enabled.
    void PushAsStep(Spring& position, Spring& rotation) const;
    void PushAsJump(Spring& position, Spring& rotation) const;

    ENGINE_RECORD(KickModule, (Enabled, PositionForce, RotationForce))
};

using JumpModule = KickModule;
using FallImpactModule = KickModule;
using StepForceModule = KickModule;

} // namespace EquipmentPhysics

/// How one weapon sways, bobs and settles in the hands.
class EquipmentPhysicsInfo final : public Asset {
public:
    struct GeneralSettingsInfo {
        Vector3 BasePosOffset{0};
        Vector3 BaseRotOffset{0};

        ENGINE_RECORD(GeneralSettingsInfo, (BasePosOffset, BaseRotOffset))
    };

    void Validate() const override;

    GeneralSettingsInfo GeneralSettings;
    EquipmentPhysics::SwayModule Sway;
    EquipmentPhysics::JumpModule Jump;
    EquipmentPhysics::FallImpactModule FallImpact;
    EquipmentPhysics::StepForceModule WalkStepForce;
    EquipmentPhysics::StepForceModule CrouchStepForce;
    EquipmentPhysics::StepForceModule RunStepForce;
    EquipmentMotionState IdleState;
    EquipmentMotionState WalkState;
    EquipmentMotionState RunState;
    EquipmentMotionState AimState;
    EquipmentMotionState CrouchState;
    EquipmentMotionState ProneState;

    ENGINE_ASSET(EquipmentPhysicsInfo, (),
                 (GeneralSettings, Sway, Jump, FallImpact, WalkStepForce, CrouchStepForce, RunStepForce, IdleState,
                  WalkState, RunState, AimState, CrouchState, ProneState))
};

} // namespace player
