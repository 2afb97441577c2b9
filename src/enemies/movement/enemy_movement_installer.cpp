/*
 * Requires the four movement parts of a zombie to be assigned, then binds them as ready instances
 * beside a stuck checker that the container builds itself, so that Construct methods such as the
 * follower's can be given them.
 */
#include "enemies/movement/enemy_movement_installer.h"

#include "enemies/movement/zombie_follow_config.h"
#include "enemies/movement/zombie_follower.h"
#include "enemies/movement/zombie_seeker.h"
#include "enemies/movement/zombie_stuck_checker.h"

namespace enemies {

void EnemyMovementInstaller::Configs::Validate() const {
    Require(_follower && _seeker && _targetMover && _followConfig,
            "a zombie needs a follower, a seeker, a mover and a follow config");
}

void EnemyMovementInstaller::InstallBindings(Container& container) {
    container.BindInstance(_configs._followConfig);
    container.BindInstance(_configs._follower);
    container.BindInstance(_configs._seeker);
    container.BindInstance(_configs._targetMover);
    container.Bind<ZombieStuckChecker>().AsInterfacesAndSelf().Eager();
}

} // namespace enemies
