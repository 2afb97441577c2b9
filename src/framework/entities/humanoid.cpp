/*
 * Registers the Humanoid hub, whose own members are defined inline.
 */
#include "framework/entities/humanoid.h"

#include "framework/inventory/inventory.h"

namespace framework {

ENGINE_REGISTER(Humanoid)

} // namespace framework
