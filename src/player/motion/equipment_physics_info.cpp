#include "player/motion/equipment_physics_info.h"

namespace player {

ENGINE_REGISTER(EquipmentPhysicsInfo)

void EquipmentPhysics::SwayModule::Push(Spring& position, Spring& rotation, Vector2 lookInput, bool isAiming) const {
    const float strength = Time::StepLength() * (isAiming ? AimMultiplier : 1);
    const Vector2 look = Math::ClampLength(lookInput * LookInputMultiplier, MaxLookInput) * strength;
    position.AddForce(Vector3(look.x, -look.y, -look.y) * LookPositionSway * 0.125f);
    rotation.AddForce(Vector3(look.y, -look.x, -look.x) * LookRotationSway * 1.25f);
    rotation.AddForce({0, 0, Math::Max(FallSway.z, 0)});
}

void EquipmentPhysicsInfo::Validate() const {
    for (const EquipmentMotionState* state : {&IdleState, &WalkState, &AimState})
        state->SpringSettings.RequireSettles();
    Require(Sway.FallSway.z == 0, "FallSway's z would roll the gun for good");
}

} // namespace player
