/*
 * Registers the asset type, with the sprite class fully declared for its icon.
 */
#include "player/hud/ui_ammo_config.h"

#include "engine/ui/graphics/sprite.h"

namespace player {

ENGINE_REGISTER(UIAmmoConfig)

} // namespace player
