/*
 * Registers an explosion asset that adds no fields to its base.
 */
#include "enemies/boss/explosion_part_of_enemy_config.h"

namespace enemies {

ENGINE_REGISTER(ExplosionPartOfEnemyConfig)

} // namespace enemies
