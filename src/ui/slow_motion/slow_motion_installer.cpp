/*
 * Wires the slow motion together in a sub-container, where its objects find one another and their
 * configs. The outer container gets a binding for the player alone, which is resolved from the
 * inner one.
 */
#include "ui/slow_motion/slow_motion_installer.h"

#include "devtools/panel/dev_tool_controller.h"
#include "foundation/time/global_time_scale_manager.h"
#include "game/flow/game_pause_controller.h"
#include "game/flow/player_spawner.h"
#include "game/loading/levels_controller.h"
#include "player/damage/damage_applier.h"
#include "ui/slow_motion/checkpoint_last_enemy_death_detector.h"
#include "ui/slow_motion/slow_motion_bullet_controller.h"
#include "ui/slow_motion/slow_motion_camera_controller.h"
#include "ui/slow_motion/slow_motion_configs.h"
#include "ui/slow_motion/slow_motion_dev_tool.h"
#include "ui/slow_motion/slow_motion_player.h"
#include "ui/slow_motion/ui_slow_motion_controller.h"

namespace ui {

void SlowMotionInstaller::InstallBindings(Container& container) {
    // The lambda keeps a pointer to this installer, which must therefore still exist when the
    // sub-container is built.
    container.Bind<SlowMotionPlayer>().FromSubContainer([this](Container& own) { Bind(own); }).Eager();
}

void SlowMotionInstaller::Bind(Container& container) const {
    container.Bind<SlowMotionPlayer>().AsInterfacesAndSelf().With(_configs.PlayerConfig).Eager();
    // Nothing asks for this one, as it only listens to the player; it has to be created eagerly to
    // exist at all.
    container.Bind<UISlowMotionController>().AsInterfaces().Eager();
    // One instance serves both the player and the developer tool, which is how the tool's switches
    // reach the player.
    container.BindInstance(_configs.Config);
    container.Bind<SlowMotionBulletController>().With(_configs.BulletConfig).Eager();
    container.Bind<CheckpointLastEnemyDeathDetector>().AsInterfacesAndSelf().Eager();
    container.Bind<SlowMotionCameraController>().With(_configs.CameraConfig).Eager();
    container.Bind<SlowMotionDevTool>().AsInterfaces().Eager();
}

} // namespace ui
