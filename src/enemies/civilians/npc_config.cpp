/*
 * Registers the civilian's config asset, whose code is all inline.
 */
#include "enemies/civilians/npc_config.h"

namespace enemies {

ENGINE_REGISTER(NpcConfig)

} // namespace enemies
