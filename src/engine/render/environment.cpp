/*
 * Registers the component that hands a scene its starting environment.
 */
#include "engine/render/environment.h"

#include "engine/assets/register.h"
#include "engine/render/material.h"

namespace engine {

ENGINE_REGISTER(SceneEnvironment)

} // namespace engine
