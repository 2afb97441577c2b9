/*
 * Registers the sensitivity asset and checks its default: 10 passes, while 0 is refused.
 */
#include "player/input/player_input_model.h"

namespace player {

ENGINE_REGISTER(PlayerInputConfig)

void PlayerInputConfig::Validate() const {
    Require(_defaultSensitivity > MinSensitivity && _defaultSensitivity <= MaxSensitivity,
            "_defaultSensitivity must be above 0 and at most 10");
}

} // namespace player
