#pragma once

#include "player/explosions/base_explosion_config.h"
#include "prelude.h"

namespace enemies {

/// The explosion of a part of an enemy.
class ExplosionPartOfEnemyConfig final : public player::BaseExplosionConfig {
    ENGINE_ASSET(ExplosionPartOfEnemyConfig, (player::BaseExplosionConfig), ())
};

} // namespace enemies
