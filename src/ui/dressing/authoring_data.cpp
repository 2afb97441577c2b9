/*
 * Registers the components and the asset that carry authoring data, and adds no logic.
 */
#include "ui/dressing/authoring_data.h"

#include "engine/render/texture.h"

namespace ui {

ENGINE_REGISTER(ExplosionsParticleSystemScaler)
ENGINE_REGISTER(PEDestoryTimed)
ENGINE_REGISTER(InputSystemWarning)
ENGINE_REGISTER(UIState)
ENGINE_REGISTER(Readme)

} // namespace ui
