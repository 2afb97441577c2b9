/*
 * Registers PointerArea as a component; its one override stands in the header.
 */
#include "engine/ui/pointer/pointer_area.h"

#include "engine/engine.h"

namespace engine {

ENGINE_REGISTER(PointerArea)

} // namespace engine
