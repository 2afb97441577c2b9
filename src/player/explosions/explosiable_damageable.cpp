/*
 * Requires a config on an explosive, because Config() dereferences it without a check.
 */
#include "player/explosions/explosiable_damageable.h"

#include "player/explosions/base_explosion_config.h"

namespace player {

ENGINE_REGISTER(ExplosiableDamageable)

void ExplosiableDamageable::Validate() const { Require(_config, "an explosive needs a _config"); }

} // namespace player
