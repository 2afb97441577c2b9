/*
 * Rejects an attack config whose interval, the wait between two swings, is not above 0.
 */
#include "enemies/attack/enemy_attack_config.h"

namespace enemies {

ENGINE_REGISTER(EnemyAttackConfig)

void EnemyAttackConfig::Validate() const { Require(_interval > 0, "the interval must be above 0"); }

} // namespace enemies
