/*
 * Rejects a part config that allows a loss but names no damage that can cause it.
 */
#include "enemies/parts/zombie_part_config.h"

#include "enemies/parts/zombie_separated_part.h"

namespace enemies {

ENGINE_REGISTER(ZombiePartConfig)

void ZombiePartConfig::Validate() const {
    constexpr auto NOTHING = player::EDamageType::None;
    // A config that does not allow a loss may keep None.
    Require(!_template || _canBeSeparateByDamage != NOTHING, "the part has a piece, but no damage can cut it off");
    Require(!_canBeDestroy || _canBeDestroyByDamage != NOTHING, "no damage can blow the part away");
}

} // namespace enemies
