/*
 * Registers the surface asset and the component that names one.
 */
#include "framework/effects/surface_info.h"

#include "engine/render/texture.h"

namespace framework {

ENGINE_REGISTER(SurfaceInfo)
ENGINE_REGISTER(SurfaceIdentity)

} // namespace framework
