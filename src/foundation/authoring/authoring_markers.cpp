/*
 * Registers the marker components with the engine; they carry authored data at most, and have no
 * methods to define here.
 */
#include "foundation/authoring/authoring_markers.h"

namespace foundation {

ENGINE_REGISTER(NodeViewGizmo)
ENGINE_REGISTER(CapsuleColliderGenerator)
ENGINE_REGISTER(GammaSetter)
ENGINE_REGISTER(MagicSegmentSetter)
ENGINE_REGISTER(MissingScriptsRemover)
ENGINE_REGISTER(SocketsFiller)
ENGINE_REGISTER(SurfacesComponentsSetter)

} // namespace foundation
