/*
 * Fills a container with the services of a level in play, from damage and explosions to slow
 * motion, path finding, NPCs, offers and gun rental. Installers of their own bind these parts, and
 * receive this component's settings where they take any; two further classes are bound directly.
 * Validate checks the settings that are held by reference.
 */
#include "ui/hud/gameplay_component_installer.h"

#include "enemies/civilians/npc_library.h"
#include "engine/paths/pathfinder.h"
#include "game/flow/game_controller.h"
#include "game/loading/levels_controller.h"
#include "meta/offers/offers_installer.h"
#include "player/damage/damage_applier.h"
#include "player/explosions/explosions_system.h"
#include "player/health/player_effects_remote_config.h"
#include "player/rent/guns_rent_installer.h"
#include "player/weapons/launchers/projectile_factory.h"
#include "services/remote_configs/remote_config_storage_manager.h"
#include "ui/damage_numbers/damage_value_view_config.h"
#include "ui/damage_numbers/damage_values_behavior_config.h"
#include "ui/damage_numbers/ui_damage_value_view.h"
#include "ui/damage_numbers/ui_damage_values_view.h"
#include "ui/hud/ui_game_sniper_view.h"
#include "ui/hud/ui_level_mode_views_controller.h"
#include "ui/slow_motion/slow_motion_configs.h"
#include "ui/slow_motion/slow_motion_installer.h"

namespace ui {

ENGINE_REGISTER(GameplayComponentInstaller)

void GameplayComponentInstaller::InstallBindings(Container& container) {
    // These three take no settings, so nothing in the scene has to be filled in for them.
    container.Install<player::DamageInstaller>();
    container.Install<player::ProjectileFactoryInstaller>();
    container.Install<player::ExplosionsInstaller>();
    container.Install<SlowMotionInstaller>(_slowMotionConfigs);
    container.Install<foundation::PathFinderInstaller>(_pathFinderInstallerConfig);
    container.Install<DamageValuesInstaller>(_damageValuesInstallerConfig);
    container.Install<enemies::NpcsControllerInstaller>(_npcControllerInstallerConfig);
    container.Install<meta::OffersInstaller>(_offersInstallerConfig);
    container.Install<player::GunsRentInstaller>(_gunsRentControllerConfig);
    // These two are bound without an installer, each under its own type as well as its interfaces.
    container.Bind<player::PlayerEffectsRemoteConfig>().AsInterfacesAndSelf().Eager();
    container.Bind<UILevelModeViewsController>().AsInterfacesAndSelf().Eager();
}

void GameplayComponentInstaller::Validate() const {
    // These three are references and can be null. The path finder, damage number and NPC settings
    // are held by value, so they are always present, and their contents are not checked here.
    Require(_slowMotionConfigs && _offersInstallerConfig && _gunsRentControllerConfig, "a config is missing");
}

} // namespace ui
