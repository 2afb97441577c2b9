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

void EquipmentPhysics::SwayModule::Push(Spring& position, Spring& rotation, Vector2 lookInput, bool isAiming) const {
    const float strength = Time::StepLength() * (isAiming ? AimMultiplier : 1);
    const Vector2 look = Math::ClampLength(lookInput * LookInputMultiplier, MaxLookInput) * strength;
    position.AddForce(Vector3(look.x, -look.y, -look.y) * LookPositionSway * SWAY_POSITION_UNIT);
    rotation.AddForce(Vector3(look.y, -look.x, -look.x) * LookRotationSway * SWAY_ROTATION_UNIT);
    rotation.AddForce({0, 0, Math::Max(FallSway.z, 0)});
}

void EquipmentPhysics::KickModule::PushAsStep(Spring& position, Spring& rotation) const {
    position.AddForce(PositionForce * STEP_POSITION_UNIT);
    rotation.AddForce(RotationForce * STEP_ROTATION_UNIT);
}

void EquipmentPhysicsInfo::Validate() const {
    for (const EquipmentMotionState* state : {&IdleState, &WalkState, &AimState})
        state->SpringSettings.RequireSettles();
    Require(Sway.FallSway.z == 0, "FallSway's z would roll the gun for good");
}

} // namespace player
