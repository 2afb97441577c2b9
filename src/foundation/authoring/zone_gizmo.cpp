/*
 * Registers ZoneGizmo with the engine; its methods are inline in the header.
 */
#include "foundation/authoring/zone_gizmo.h"

namespace foundation {

ENGINE_REGISTER(ZoneGizmo)

} // namespace foundation
