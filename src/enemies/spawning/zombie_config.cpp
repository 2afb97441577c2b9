/*
 * Checks only the source that the config selects, so the field for the other choice may stay
 * empty.
 */
#include "enemies/spawning/zombie_config.h"

#include "enemies/zombie/zombie.h"

namespace enemies {

ENGINE_REGISTER(ZombieConfig)

void ZombieConfig::Validate() const {
    if (_sourceType == SourceType::Template) return Require(_zombieTemplate, "the template is missing");
    Require(static_cast<bool>(_zombieReference), "the reference is missing");
    Assets::Load<Zombie>(_zombieReference.name);
}

} // namespace enemies
