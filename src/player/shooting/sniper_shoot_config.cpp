/*
 * Registers the asset and refuses negative delays; a delay of zero is valid.
 */
#include "player/shooting/sniper_shoot_config.h"

namespace player {

ENGINE_REGISTER(SniperShootConfig)

void SniperShootConfig::Validate() const {
    Require(_shootDelay >= 0 && _hideDelay >= 0 && _unscopeDelay >= 0, "a delay must not be negative");
}

} // namespace player
