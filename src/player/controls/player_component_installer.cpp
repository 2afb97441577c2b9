/*
 * Fills the container with what the player's controls run on. The sniper config goes in first,
 * then the shoot controllers and the touch, look and reload controllers, and last two nested
 * installers that receive their own configs. The controllers are bound eagerly, as they work by
 * listening to events and not by being called.
 */
#include "player/controls/player_component_installer.h"

#include "foundation/cameras/cameras_controller.h"
#include "game/flow/game_controller.h"
#include "game/health/health.h"
#include "game/loading/levels_controller.h"
#include "player/controls/player_gun_reload_controller.h"
#include "player/controls/player_look_controller.h"
#include "player/input/player_input.h"
#include "player/input/player_single_touch_checker.h"
#include "player/moving/actor_checkpoint_moving.h"
#include "player/moving/actor_moving.h"
#include "player/moving/actor_rotating.h"
#include "player/shooting/active_shoot_controller_setter.h"
#include "player/shooting/default_shoot_controller.h"
#include "player/shooting/sniper_shoot_config.h"
#include "player/shooting/sniper_shoot_controller.h"
#include "ui/hud/ui_game_shooting_info_view.h"
#include "ui/hud/ui_game_sniper_view.h"
#include "ui/hud/ui_game_weapon_view.h"
#include "ui/slow_motion/slow_motion_player.h"

namespace player {

ENGINE_REGISTER(PlayerComponentInstaller)

void PlayerComponentInstaller::InstallBindings(Container& container) {
    container.BindInstance(_sniperShootConfig);

    // The shoot controllers are tried in this order.
    container.Bind<DefaultShootController>().AsInterfaces().Eager();
    // Bound under its own type too, because ActorAimSniperController asks for the concrete class,
    // while the default controller is reachable through its interfaces alone.
    container.Bind<SniperShootController>().AsInterfacesAndSelf().Eager();
    container.Bind<ActiveShootControllerSetter>().AsInterfaces().Eager();
    container.Bind<PlayerSingleTouchChecker>().AsInterfacesAndSelf().Eager();
    container.Bind<PlayerLookController>().AsInterfaces().Eager();
    container.Bind<PlayerGunReloadController>().AsInterfaces().Eager();

    container.Install<PlayerGunsInstaller>(_gunsConfig);
    container.Install<PlayerCameraShakerByExplosions::Installer>(_cameraShakerByExplosionsConfig);
}

// Guards the references without which the bindings above would hand out nothing.
void PlayerComponentInstaller::Validate() const {
    Require(_gunsConfig._root && _sniperShootConfig, "_gunsConfig's _root and _sniperShootConfig are needed");
}

} // namespace player
