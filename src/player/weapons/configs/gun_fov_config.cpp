/*
 * Accepts a gun's view settings only if they are positive; the change speed starts at 0, so it
 * must be authored.
 */
#include "player/weapons/configs/gun_fov_config.h"

namespace player {

ENGINE_REGISTER(GunFOVConfig)

void GunFOVConfig::Validate() const {
    Require(_normalFovFactor > 0 && _aimFovFactor > 0, "both factors must be above 0");
    Require(_fovChangeSpeed > 0, "without a _fovChangeSpeed the view never zooms");
}

} // namespace player
