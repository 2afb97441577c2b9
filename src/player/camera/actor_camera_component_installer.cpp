/*
 * Binds the two camera services by their interfaces and eagerly, so that both are created and can
 * subscribe to aim changes without another class having to ask for them first.
 */
#include "player/camera/actor_camera_component_installer.h"

#include "foundation/routines/routines_runner.h"
#include "player/camera/actor_camera.h"
#include "player/camera/camera_culling_mask.h"
#include "player/camera/camera_fov.h"
#include "player/controls/actor_aim_controller.h"
#include "player/loadout/player_guns_controller.h"
#include "player/shooting/sniper_shoot_config.h"

namespace player {

ENGINE_REGISTER(ActorCameraComponentInstaller)

void ActorCameraComponentInstaller::InstallBindings(Container& container) {
    container.Bind<CameraFOV>().AsInterfaces().Eager();
    container.Bind<CameraCullingMask>().AsInterfaces().Eager();
}

} // namespace player
