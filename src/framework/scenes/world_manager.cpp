/*
 * Registers the component, whose behaviour is inline in the header.
 */
#include "framework/scenes/world_manager.h"

namespace framework {

ENGINE_REGISTER(WorldManager)

} // namespace framework
