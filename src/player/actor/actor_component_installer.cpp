/*
 * Fills the container with what the actor is made of: the ArmsActor on this same object, six
 * components as ready instances, and the controllers for aiming, moving, rotating and the active
 * state. The components are bound as instances because they already exist, while the controllers
 * are left to the container to create.
 */
#include "player/actor/actor_component_installer.h"

#include "foundation/routines/routines_runner.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "player/actor/arm_actor_active_controller.h"
#include "player/actor/arms_actor.h"
#include "player/actor/arms_actor_view.h"
#include "player/camera/actor_camera.h"
#include "player/camera/camera_move.h"
#include "player/camera/camera_physic.h"
#include "player/controls/actor_aim_controller.h"
#include "player/controls/actor_aim_sniper_controller.h"
#include "player/health/player_damageable.h"
#include "player/loadout/player_guns_controller.h"
#include "player/motion/player_physic.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/shooting/sniper_shoot_controller.h"
#include "ui/hud/ui_game_weapon_view.h"

namespace player {

ENGINE_REGISTER(ActorComponentInstaller)

void ActorComponentInstaller::InstallBindings(Container& container) {
    // ArmsActor::Construct asks for the view, the camera, the damageable and the aim controller
    // bound below, so removing one of those bindings breaks it.
    container.Bind<ArmsActor>().OnObject(GetObject()).Eager();

    container.BindInstance(_view);
    container.BindInstance(_playerPhysic);
    container.BindInstance(_actorCamera);
    container.BindInstance(_cameraMove);
    container.BindInstance(_cameraPhysic);
    container.BindInstance(_playerDamageable);

    // Bound as itself too, because ArmsActor asks for the class and not for an interface.
    container.Bind<ActorAimController>().AsInterfacesAndSelf().Eager();
    // Bound by its interfaces alone, so it cannot be requested by its class like its neighbours.
    container.Bind<ActorAimSniperController>().AsInterfaces().Eager();
    container.Bind<ActorMoving>().AsInterfacesAndSelf().Eager();
    container.Bind<ActorRotating>().AsInterfacesAndSelf().Eager();
    container.Bind<ArmActorActiveController>().AsInterfacesAndSelf().Eager();
}

void ActorComponentInstaller::Validate() const {
    Require(_view && _playerPhysic && _actorCamera && _cameraMove && _cameraPhysic && _playerDamageable,
            "all six parts of the actor are needed");
}

} // namespace player
