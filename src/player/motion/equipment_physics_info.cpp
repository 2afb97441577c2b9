/*
 * Turns look input, strafing, steps and jumps into forces on a position spring and a rotation
 * spring. Look and strafe pushes are scaled by Strength to one physics step and by AimMultiplier
 * while aiming, whereas a kick adds its whole force in one call. The springs belong to the caller,
 * and nothing is kept here between calls.
 */
#include "player/motion/equipment_physics_info.h"

namespace player {

namespace {

// The force for an authored 1.
constexpr float SWAY_POSITION_UNIT = 0.125f;
constexpr float SWAY_ROTATION_UNIT = 1.25f;
constexpr float STEP_POSITION_UNIT = 1e-4f;
constexpr float STEP_ROTATION_UNIT = 0.01f;

} // namespace

ENGINE_REGISTER(EquipmentPhysicsInfo)

void EquipmentPhysics::SwayModule::Push(Spring& position, Spring& rotation, Vector2 lookInput, bool isAiming,
                                        float fall) const {
    // The length is clamped before Strength applies: with the defaults an input of length 20
    // counts as 5, or as 1 while aiming, times the step length.
    const Vector2 look = Math::ClampLength(lookInput * LookInputMultiplier, MaxLookInput) * Strength(isAiming);
    position.AddForce(Vector3(look.x, -look.y, -look.y) * LookPositionSway * SWAY_POSITION_UNIT);
    rotation.AddForce(Vector3(look.y, -look.x, -look.x) * LookRotationSway * SWAY_ROTATION_UNIT);
    rotation.AddForce({Vector2(FallSway) * fall, Math::Max(FallSway.z, 0)});
}

void EquipmentPhysics::SwayModule::PushStrafe(Spring& position, Spring& rotation, Vector3 localVelocity,
                                              bool isAiming) const {
    const Vector3 drift = localVelocity / 60.0f * Strength(isAiming);
    const Vector3 move = Vector3(drift.x, drift.x, drift.z) * StrafePositionSway * 0.08f;
    const Vector3 turn = drift.x * StrafeRotationSway * 8.0f;
    // The absolute values make the dip and the pitch the same for a strafe to the left and to the
    // right.
    position.AddForce({move.x, -std::abs(move.y), -move.z});
    rotation.AddForce({-std::abs(turn.x), -turn.y, turn.z});
}

void EquipmentPhysics::KickModule::PushAsStep(Spring& position, Spring& rotation) const {
    if (!Enabled) return;
    position.AddForce(PositionForce * STEP_POSITION_UNIT);
    rotation.AddForce(RotationForce * STEP_ROTATION_UNIT);
}

void EquipmentPhysics::KickModule::PushAsJump(Spring& position, Spring& rotation) const {
    if (!Enabled) return;
    position.AddForce(PositionForce * 0.01f);
    rotation.AddForce(RotationForce * 0.1f);
}

void EquipmentPhysicsInfo::Validate() const {
    // PlayerPhysic::WantedState chooses among these three states.
    for (const EquipmentMotionState* state : {&IdleState, &WalkState, &AimState})
        state->SpringSettings.RequireSettles();
    Require(Sway.FallSway.z == 0, "FallSway's z would roll the gun for good");
}

} // namespace player
