/*
 * Binds the services that together make one zombie work, and checks the settings that they share.
 * The zombie and its health are bound as existing instances, while the services are made by the
 * container. Those bound only by their interfaces cannot be asked for by class, so Eager is what
 * brings them into being.
 */
#include "enemies/zombie/zombie_component_installer.h"

#include "enemies/armor/enemy_armors_controller.h"
#include "enemies/attack/enemy_attack_config.h"
#include "enemies/looks/zombie_shadows.h"
#include "enemies/looks/zombie_visual_controller.h"
#include "enemies/movement/zombie_follow_config.h"
#include "enemies/movement/zombie_follower.h"
#include "enemies/movement/zombie_seeker.h"
#include "enemies/parts/zombie_health.h"
#include "enemies/parts/zombie_part.h"
#include "enemies/parts/zombie_parts_controller.h"
#include "enemies/parts/zombie_parts_effects_spawner.h"
#include "enemies/parts/zombie_ragdoll.h"
#include "enemies/sounds/zombie_sounds_controller.h"
#include "enemies/zombie/enemy_alive_layers_controller.h"
#include "enemies/zombie/zombie.h"
#include "enemies/zombie/zombie_activator.h"
#include "ui/shadows/shadow_target.h"

namespace enemies {

ENGINE_REGISTER(ZombieComponentInstaller)

void ZombieComponentInstaller::InstallBindings(Container& container) {
    // Being first, it lets go of the checkpoint at a death before the services below hear of it.
    // The zombie's own reference lasts until Died has run.
    container.Bind<ZombieActivator>().AsInterfaces().Eager();
    container.BindInstance(_view);
    container.Bind<ZombieVisualController>().AsInterfacesAndSelf().Eager();
    container.Install<EnemyMovementInstaller>(_movementInstallerConfigs);
    container.Install<EnemyAttackInstaller>(_attackInstallerConfigs);
    container.BindInstance(_zombieHealth);
    container.Bind<EnemyAliveLayersController>().AsInterfaces().Eager();
    container.Bind<ZombiePartsController>().AsInterfacesAndSelf().Eager();
    container.Bind<ZombiePartsEffectsSpawner>().AsInterfaces().Eager();
    container.Install<ZombieSoundsComponentInstaller>(_soundsConfig);
    container.Bind<ZombieRagdoll>().AsInterfaces().Eager();
    // The shadow is optional: without a target the service is left out, and Validate does not ask
    // for one.
    if (_shadowTarget) container.Bind<EnemyShadowController>().AsInterfaces().With(_shadowTarget).Eager();
    container.Bind<EnemyArmorsController>().AsInterfaces().Eager();
}

void ZombieComponentInstaller::Validate() const {
    Require(_view && _zombieHealth && _soundsConfig, "a zombie needs its view, its health and its sounds");
    // Parts that are switched off are included, so that they are checked as well.
    _zombieHealth->ValidateParts(GetComponentsInChildren<ZombiePart>(EInactive::Include));

    const bool takesSlots =
        _attackInstallerConfigs._enemyAttackConfig->AttackPlace() == EnemyAttackConfig::AttackPlaceType::Slot;
    // Of the four combinations only one fails, taking slots and stopping at points together.
    Require(!takesSlots || !_movementInstallerConfigs._followConfig->StopAtPoints(),
            "a zombie that attacks from slots cannot stop at points");
}

} // namespace enemies
