/*
 * Registers the camera preset as an asset type and checks its authored springs and the z of its
 * fall sway.
 */
#include "player/motion/camera_physics_preset.h"

namespace player {

ENGINE_REGISTER(CameraPhysicsPreset)

void CameraPhysicsPreset::Validate() const {
    IdleState.SpringSettings.RequireSettles();
    RunState.SpringSettings.RequireSettles();
    CameraShakes.ShakeSpringSettings.RequireSettles();
    Require(Sway.FallSway.z == 0, "FallSway's z would roll the camera for good");
}

} // namespace player
