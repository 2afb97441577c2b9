#include "player/motion/equipment_physics_info.h"

namespace player {

ENGINE_REGISTER(EquipmentPhysicsInfo)

void EquipmentPhysicsInfo::Validate() const {
    for (const EquipmentMotionState* state : {&IdleState, &WalkState, &AimState})
        state->SpringSettings.RequireSettles();
    Require(Sway.FallSway.z == 0, "FallSway's z would roll the gun for good");
}

} // namespace player
